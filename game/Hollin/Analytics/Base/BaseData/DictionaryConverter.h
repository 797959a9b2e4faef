#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"

namespace Hollin::Analytics
{
// Copies between the text-to-value dictionaries of the events and the text maps some SDKs take.
class DictionaryConverter
{
public:
    // An insertion-ordered text-to-text map.
    using StringMap = std::vector<std::pair<std::string, std::string>>;

    // Null for no source.
    [[nodiscard]] static AnalyticsDataPtr ToStringObject(const StringMap* source);
    // Each value as its plain text: integers in decimal, booleans "True"/"False", texts as they are, numbers in
    // their shortest form, nested dictionaries as compact JSON. A null value throws. Null for no source.
    [[nodiscard]] static std::shared_ptr<StringMap> ToStringString(const AnalyticsData* source);

    // The plain text of one value, as above.
    [[nodiscard]] static std::string ToText(const AnalyticsData& value);
};
} // namespace Hollin::Analytics
