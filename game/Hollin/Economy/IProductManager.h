#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/IEconomyResponse.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "engine/Async/Task.h"

namespace Hollin::Economy
{
// The owner of one kind of product: the products service routes spending and adding of that kind to it.
class IProductManager
{
public:
    virtual ~IProductManager() = default;

    [[nodiscard]] virtual bool CanSpend(const ProductPtr& product) = 0;
    [[nodiscard]] virtual Engine::Task<ResponsePtr> SpendAsync(ProductPtr product) = 0;
    [[nodiscard]] virtual bool CanAdd(const ProductPtr& product) = 0;
    [[nodiscard]] virtual Engine::Task<ResponsePtr> AddAsync(ProductPtr product, ResourceAddMode addMode) = 0;
    // Starts writing the manager's saved record, if it has one; not awaited.
    virtual void Save() = 0;

    // Whether adding this product (one CanAdd accepts) would succeed; asked before a purchase spends anything, so
    // that a price is never paid for an addition that then fails. Must not change anything.
    [[nodiscard]] virtual bool CanReceive(const ProductPtr& product, ResourceAddMode /*addMode*/)
    {
        return CanAdd(product);
    }
};

using ProductManagerPtr = std::shared_ptr<IProductManager>;
using ProductManagerList = std::vector<ProductManagerPtr>;
} // namespace Hollin::Economy
