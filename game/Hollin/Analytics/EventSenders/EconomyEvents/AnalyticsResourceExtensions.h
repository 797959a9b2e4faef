#pragma once

#include <typeindex>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Analytics
{
// Products that are not reported among what a transaction spent or received.
class AnalyticsResourceExtensions
{
public:
    // Exact classes (not their subclasses).
    [[nodiscard]] static const std::vector<std::type_index>& IgnoredResourceTypes();
    [[nodiscard]] static Economy::ProductList RemoveIgnoresResources(const Economy::ProductList& source);
};
} // namespace Hollin::Analytics
