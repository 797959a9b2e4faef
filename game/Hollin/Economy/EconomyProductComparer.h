#pragma once

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Structural comparison of products (the game itself compares products by identity).
class EconomyProductComparer
{
public:
    // Same object, or the same concrete kind with equal fields.
    [[nodiscard]] static bool DeepEquals(const ProductPtr& a, const ProductPtr& b);
    // Same list object, or equal counts and DeepEquals element by element.
    [[nodiscard]] static bool DeepListEquals(const ProductList* listA, const ProductList* listB);
};
} // namespace Hollin::Economy
