/*
 * Turns a flat list of infos into the publisher's dictionary. Infos under the GameplayData key are
 * unpacked into a separate dictionary, while the others go straight into the result. Both pass
 * through AddNew, so a repeated key stops the conversion instead of overwriting a value.
 */
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataInfoExtensions.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Hollin/Analytics/Base/EventNames/EventNames.h"

namespace Hollin::Analytics
{
namespace
{
void AddNew(AnalyticsData& target, const std::string& key, const AnalyticsData& value)
{
    // Checked first because operator[] would silently replace the earlier value.
    if (target.contains(key))
    {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
    }
    target[key] = value;
}
} // namespace

AnalyticsData AdditionalDataInfoExtensions::ToQuarloData(const std::vector<AdditionalDataInfo>& infos)
{
    auto result = AnalyticsData::object();
    auto gameplay = AnalyticsData::object();
    for (const auto& info : infos)
    {
        if (info.Key != EventNames::Quarlo::GameplayData)
        {
            AddNew(result, info.Key, info.Value);
            continue;
        }
        if (!info.Value.is_object())
        {
            throw std::invalid_argument("The gameplay data must be a dictionary");
        }
        // For example, infos {"a": 1} and {"b": 2} under GameplayData become one {"a": 1, "b": 2}.
        // Duplicates are looked for within gameplay alone, so "a" may also exist at the top level.
        for (const auto& [key, value] : info.Value.items())
        {
            AddNew(gameplay, key, value);
        }
    }
    if (!gameplay.empty())
    {
        // Cannot collide: the loop never puts this key into the result.
        AddNew(result, EventNames::Quarlo::GameplayData, gameplay);
    }
    return result;
}
} // namespace Hollin::Analytics
