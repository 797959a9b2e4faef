/*
 * Orders products by the implementation's own rule, working on a by-value list.
 */
#pragma once

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
class IResourcesSorter
{
public:
    virtual ~IResourcesSorter() = default;

    [[nodiscard]] virtual ProductList Sort(ProductList resources) = 0;
};
} // namespace Hollin::Economy
