/*
 * Converts event parameters to and from flat text pairs. Going to text loses the value types, so
 * converting back gives a dictionary of strings, not the original numbers or booleans.
 */
#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Hollin::Analytics
{
AnalyticsDataPtr DictionaryConverter::ToStringObject(const StringMap* source)
{
    if (source == nullptr)
    {
        return nullptr;
    }
    // Starting from an explicit object makes an empty source give an empty dictionary instead of a
    // JSON null, which ToStringString would turn into a null pointer. If a key repeats, the later
    // value replaces the earlier one.
    auto result = std::make_shared<AnalyticsData>(AnalyticsData::object());
    for (const auto& [key, value] : *source)
    {
        (*result)[key] = value;
    }
    return result;
}

std::shared_ptr<DictionaryConverter::StringMap> DictionaryConverter::ToStringString(const AnalyticsData* source)
{
    if (source == nullptr || source->is_null())
    {
        return nullptr;
    }
    auto result = std::make_shared<StringMap>();
    for (const auto& [key, value] : source->items())
    {
        if (value.is_null())
        {
            // One null value fails the whole conversion; the pairs gathered so far are discarded.
            throw std::invalid_argument(fmt::format("The value of {} is missing", key));
        }
        result->emplace_back(key, ToText(value));
    }
    return result;
}

std::string DictionaryConverter::ToText(const AnalyticsData& value)
{
    switch (value.type())
    {
    case AnalyticsData::value_t::string:
        // Read as a string because dump would wrap the text in quotes and escape it.
        return value.get<std::string>();
    case AnalyticsData::value_t::boolean:
        return value.get<bool>() ? "True" : "False";
    case AnalyticsData::value_t::number_integer:
        return fmt::format("{}", value.get<long long>());
    case AnalyticsData::value_t::number_unsigned:
        return fmt::format("{}", value.get<unsigned long long>());
    case AnalyticsData::value_t::number_float:
        return fmt::format("{}", value.get<double>());
    default:
        return value.dump();
    }
}
} // namespace Hollin::Analytics
