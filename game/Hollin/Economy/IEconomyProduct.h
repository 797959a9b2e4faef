#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Hollin::Economy
{
// Anything that can be priced, spent or granted. Products compare by identity only: two products are the same
// only when they are the same object, so they travel as shared pointers.
class IEconomyProduct
{
public:
    virtual ~IEconomyProduct() = default;

    // What the product is; routing and merging use it.
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual int Amount() const = 0;
    // A display or analytics name.
    [[nodiscard]] virtual std::string Name() const = 0;
    // A new product of the same kind with another amount (reward views show multiplied rewards with it).
    [[nodiscard]] virtual std::shared_ptr<IEconomyProduct> CloneWithNewAmount(int newAmount) const = 0;
};

using ProductPtr = std::shared_ptr<IEconomyProduct>;
using ProductList = std::vector<ProductPtr>;
} // namespace Hollin::Economy
