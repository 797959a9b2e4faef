#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Hollin::DataSaving
{
// Checked reads of the members of a saved record. A plain conversion would wrap a number that does not fit (or cast
// a float out of range, which is undefined); these throw instead, so the file takes the malformed path (logged, kept
// aside, first start) rather than loading wrong values.
class SavedMembers
{
public:
    // The member as a 32-bit integer, or the default when it is missing. Throws for a member that is not a
    // number, not a whole number, or out of range; a record that is not an object throws as nlohmann's value does.
    [[nodiscard]] static int Int(const nlohmann::ordered_json& json, const char* name, int defaultValue)
    {
        if (!json.is_object())
        {
            return json.value(name, defaultValue);
        }
        const auto member = json.find(name);
        if (member == json.end())
        {
            return defaultValue;
        }
        if (member->is_number_integer() && !member->is_number_unsigned())
        {
            return Checked(name, member->get<int64_t>(), *member);
        }
        if (member->is_number_unsigned())
        {
            const auto value = member->get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
            {
                return static_cast<int>(value);
            }
        }
        else if (member->is_number_float())
        {
            const double value = member->get<double>();
            if (std::isfinite(value) && value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max())
            {
                return static_cast<int>(value);
            }
        }
        throw std::out_of_range(Describe(name, *member));
    }

private:
    static int Checked(const char* name, int64_t value, const nlohmann::ordered_json& member)
    {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        {
            throw std::out_of_range(Describe(name, member));
        }
        return static_cast<int>(value);
    }

    static std::string Describe(const char* name, const nlohmann::ordered_json& member)
    {
        return "The member \"" + std::string(name) + "\" holds " + member.dump() + ", not a 32-bit whole number.";
    }
};
} // namespace Hollin::DataSaving
