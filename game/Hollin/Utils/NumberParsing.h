#pragma once

#include <cstdint>
#include <string_view>

namespace Hollin::Utils
{
// Locale-free number reading with the rules of the balance-table cells (see ParseHelper).
class NumberParsing
{
public:
    enum class Result
    {
        Ok,
        Format,
        Overflow,
    };

    // The blanks that number parsing skips: space, \t, \n, \v, \f, \r.
    [[nodiscard]] static constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    [[nodiscard]] static std::string_view TrimBlanks(std::string_view text);

    // Blanks around the digits and one optional leading sign; nothing else. Overflow is reported apart from
    // a malformed text, as the table parsers tell them apart.
    [[nodiscard]] static Result TryParseInt64(std::string_view text, int64_t& value);
    [[nodiscard]] static Result TryParseInt32(std::string_view text, int32_t& value);

    // A decimal with "." as the mark: blanks at both ends, a leading or trailing sign, parentheses for a
    // negative number, an exponent and the currency sign "¤"; also "Infinity", "-Infinity" and "NaN". No hex,
    // no thousands separators. Values beyond the float range read as infinities.
    [[nodiscard]] static bool TryParseFloat(std::string_view text, float& value);
};
} // namespace Hollin::Utils
