/*
 * Flattens the extra data of many responses into one fresh dictionary.
 */
#include "Hollin/Economy/EconomyResponseExtensions.h"

namespace Hollin::Economy
{
AdditionalDataPtr EconomyResponseExtensions::GetAdditionalData(const std::vector<ResponsePtr>& source)
{
    auto result = std::make_shared<Utils::ObjectDictionary>(Utils::ObjectDictionary::object());
    for (const auto& response : source)
    {
        if (response == nullptr)
        {
            // A null response, like one without data, adds nothing and does not end the loop, so
            // later responses still count.
            continue;
        }
        auto data = response->AdditionalData();
        if (data != nullptr)
        {
            Utils::DictionaryExtensions::AddRangeNewOnly(*result, data.get());
        }
    }
    return result;
}
} // namespace Hollin::Economy
