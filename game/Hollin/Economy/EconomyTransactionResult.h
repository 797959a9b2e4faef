/*
 * Holds what spending or adding one list of products led to, in a form that
 * EconomyTransactionResultExtensions::MergeWith can join with another.
 */
#pragma once

#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/IEconomyResponse.h"
#include "Hollin/Economy/IProductManager.h"

namespace Hollin::Economy
{
// The joined outcome of spending or adding one list of products.
class EconomyTransactionResult
{
public:
    // received stands before spent, and both are the same type, so the compiler does not notice
    // swapped arguments.
    EconomyTransactionResult(bool success, ProductList received, ProductList spent, ProductManagerList changedManagers,
                             AdditionalDataPtr additionalData)
        : Success(success), Received(std::move(received)), Spent(std::move(spent)),
          AdditionalData(std::move(additionalData)), ChangedManagers(std::move(changedManagers))
    {
    }
    virtual ~EconomyTransactionResult() = default;

    bool Success;
    ProductList Received;
    ProductList Spent;
    // May be null: FailedEconomyTransactionResult passes no data.
    AdditionalDataPtr AdditionalData;
    ProductManagerList ChangedManagers;
};
} // namespace Hollin::Economy
