#pragma once

#include "Hollin/Economy/IResourcesSorter.h"

namespace Hollin::Economy
{
// Keeps the order it is given.
class ResourceSorter final : public IResourcesSorter
{
public:
    [[nodiscard]] ProductList Sort(ProductList resources) override { return resources; }
};
} // namespace Hollin::Economy
