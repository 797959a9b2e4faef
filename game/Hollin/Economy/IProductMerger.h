#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Joins products of one kind (amounts of one currency, cards of one unit) into one.
class IProductMerger
{
public:
    virtual ~IProductMerger() = default;

    // A copy of the source when there is nothing to merge, otherwise the merged list.
    [[nodiscard]] virtual ProductList TryMerge(const ProductList& source) = 0;
};

using ProductMergerPtr = std::shared_ptr<IProductMerger>;
using ProductMergerList = std::vector<ProductMergerPtr>;
} // namespace Hollin::Economy
