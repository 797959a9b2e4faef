#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "Hollin/Utils/EnumMember.h"
#include "Hollin/Utils/NumberParsing.h"
#include "engine/Random/Random.h"

namespace Hollin::Utils
{
// Enumeration queries over the member lists of HOLLIN_ENUM_MEMBERS.
class EnumHelper
{
public:
    // Every declared value (aliases too), ascending by numeric value compared as unsigned.
    template <DescribedEnum T> [[nodiscard]] static std::vector<T> GetValues()
    {
        std::vector<T> values;
        for (const auto& member : SortedMembers<T>())
        {
            values.push_back(member.Value);
        }
        return values;
    }

    // One of GetValues() drawn with the engine random.
    template <DescribedEnum T> [[nodiscard]] static T GetRandomValue()
    {
        std::vector<T> values = GetValues<T>();
        if (values.empty())
        {
            return T{};
        }
        return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    // The names of GetValues(), in the same order.
    template <DescribedEnum T> [[nodiscard]] static std::vector<std::string> GetStringValues()
    {
        std::vector<std::string> names;
        for (const auto& member : SortedMembers<T>())
        {
            names.emplace_back(member.Name);
        }
        return names;
    }

    template <DescribedEnum T, class Action> static void ForEach(Action&& action)
    {
        for (T value : GetValues<T>())
        {
            action(value);
        }
    }

    // True only for a declared value; an undeclared combination of flags is not single.
    template <DescribedEnum T> [[nodiscard]] static bool IsSingle(T value)
    {
        return std::ranges::any_of(kEnumMembers<T>, [value](const auto& member) { return member.Value == value; });
    }

    // Any common bit, both values widened to signed 64 bits.
    template <DescribedEnum T> [[nodiscard]] static bool IsAnyMatched(T source, T other)
    {
        return (ToInt64(source) & ToInt64(other)) != 0;
    }

    // Member names in exact case, decimal numbers, or several of them separated by commas (combined with OR);
    // blanks around the whole and each part are ignored. Anything else throws std::invalid_argument.
    template <DescribedEnum T> [[nodiscard]] static T Parse(std::string_view text)
    {
        T value{};
        if (!TryParse(text, value))
        {
            throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", text));
        }
        return value;
    }

    // Every declared member m with (value & m) == m, in value order; a zero member is always listed.
    template <DescribedEnum T> [[nodiscard]] static std::vector<T> GetDefinedFlags(T value)
    {
        std::vector<T> flags;
        for (T member : GetValues<T>())
        {
            if ((ToInt64(value) & ToInt64(member)) == ToInt64(member))
            {
                flags.push_back(member);
            }
        }
        return flags;
    }

    // Parse without the exception, for callers that log and fall back.
    template <DescribedEnum T> [[nodiscard]] static bool TryParse(std::string_view text, T& value)
    {
        using Underlying = std::underlying_type_t<T>;
        std::string_view rest = NumberParsing::TrimBlanks(text);
        if (rest.empty())
        {
            return false;
        }
        int64_t combined = 0;
        while (true)
        {
            size_t comma = rest.find(',');
            std::string_view part = NumberParsing::TrimBlanks(rest.substr(0, comma));
            int64_t partValue = 0;
            if (!TryParsePart<T>(part, partValue))
            {
                return false;
            }
            combined |= partValue;
            if (comma == std::string_view::npos)
            {
                break;
            }
            rest = rest.substr(comma + 1);
        }
        value = static_cast<T>(static_cast<Underlying>(combined));
        return true;
    }

private:
    template <class T> [[nodiscard]] static int64_t ToInt64(T value)
    {
        return static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value));
    }

    template <class T> [[nodiscard]] static std::vector<EnumMember<T>> SortedMembers()
    {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::vector<EnumMember<T>> members(kEnumMembers<T>.begin(), kEnumMembers<T>.end());
        std::ranges::stable_sort(members, {}, [](const EnumMember<T>& m) { return static_cast<Unsigned>(m.Value); });
        return members;
    }

    template <class T> [[nodiscard]] static bool TryParsePart(std::string_view part, int64_t& value)
    {
        using Underlying = std::underlying_type_t<T>;
        if (part.empty())
        {
            return false;
        }
        if ((part.front() >= '0' && part.front() <= '9') || part.front() == '+' || part.front() == '-')
        {
            int64_t number = 0;
            if (NumberParsing::TryParseInt64(part, number) != NumberParsing::Result::Ok)
            {
                return false;
            }
            if constexpr (std::is_signed_v<Underlying>)
            {
                if (number < static_cast<int64_t>(std::numeric_limits<Underlying>::min()) ||
                    number > static_cast<int64_t>(std::numeric_limits<Underlying>::max()))
                {
                    return false;
                }
            }
            else if (number < 0 || static_cast<uint64_t>(number) > std::numeric_limits<Underlying>::max())
            {
                return false;
            }
            value = number;
            return true;
        }
        for (const auto& member : kEnumMembers<T>)
        {
            if (member.Name == part)
            {
                value = ToInt64(member.Value);
                return true;
            }
        }
        return false;
    }
};
} // namespace Hollin::Utils
