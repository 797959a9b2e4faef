#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"
#include "engine/Async/Task.h"

namespace Hollin::Economy
{
// Turns a product that stands for others (random unit cards) into those products.
class IProductUnpacker
{
public:
    virtual ~IProductUnpacker() = default;

    [[nodiscard]] virtual bool CanUnpack(const ProductPtr& resource) = 0;
    [[nodiscard]] virtual Engine::Task<ProductList> UnpackAsync(ProductPtr resource) = 0;

    // Whether unpacking this product (one CanUnpack accepts) would succeed; asked before a purchase spends
    // anything. Must not change anything.
    [[nodiscard]] virtual bool CanUnpackNow(const ProductPtr& /*resource*/) { return true; }
};

using ProductUnpackerPtr = std::shared_ptr<IProductUnpacker>;
using ProductUnpackerList = std::vector<ProductUnpackerPtr>;
} // namespace Hollin::Economy
