#pragma once

#include <optional>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/ProductSource.h"

namespace Hollin::Economy
{
// What a transaction is about to do; a collection has no spend list.
class StartTransactionPayload
{
public:
    StartTransactionPayload(std::optional<ProductList> toSpend, ProductList toReceive,
                            Economy::ProductSource productSource)
        : ToSpend(std::move(toSpend)), ToReceive(std::move(toReceive)), ProductSource(std::move(productSource))
    {
    }

    std::optional<ProductList> ToSpend;
    ProductList ToReceive;
    Economy::ProductSource ProductSource;
};
} // namespace Hollin::Economy
