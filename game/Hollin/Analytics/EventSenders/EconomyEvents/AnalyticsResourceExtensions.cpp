/*
 * Copies a product list without the products whose exact class is on a fixed ignore list, keeping
 * the order of the rest and leaving the source unchanged.
 */
#include "Hollin/Analytics/EventSenders/EconomyEvents/AnalyticsResourceExtensions.h"

#include <algorithm>

#include "Hollin/Economy/InterstitialVideo.h"

namespace Hollin::Analytics
{
const std::vector<std::type_index>& AnalyticsResourceExtensions::IgnoredResourceTypes()
{
    static const std::vector<std::type_index> kIgnored{typeid(Economy::InterstitialVideo)};
    return kIgnored;
}

Economy::ProductList AnalyticsResourceExtensions::RemoveIgnoresResources(const Economy::ProductList& source)
{
    Economy::ProductList result;
    const auto& ignored = IgnoredResourceTypes();
    for (const auto& product : source)
    {
        // A null product is kept; testing it first matters because typeid on a dereferenced null
        // pointer throws.
        if (product && std::find(ignored.begin(), ignored.end(), std::type_index(typeid(*product))) != ignored.end())
        {
            continue;
        }
        result.push_back(product);
    }
    return result;
}
} // namespace Hollin::Analytics
