/*
 * Parses integers and floats from text and leaves the output value untouched when parsing fails.
 * Integers go through one 64-bit parser, and the 32-bit form narrows its result after a range
 * test. The float parser reads signs, brackets and the currency sign itself, copies the plain
 * decimal into a string for std::from_chars and applies the sign last. DecimalMagnitude is the
 * fallback for numbers outside even the double range.
 */
#include "Hollin/Utils/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace Hollin::Utils
{
namespace
{
// "¤" in UTF-8, the culture-independent currency sign.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, size_t at, std::string_view part)
{
    // substr shortens the piece at the end of text, so a part that does not fit compares unequal.
    // at may equal the length of text but not exceed it, or substr throws.
    return text.substr(at, part.size()) == part;
}

// Roughly the power of ten of a normalised decimal ("123.4e5" gives 8, "0.001" gives -2), saturating.
int64_t DecimalMagnitude(std::string_view normal)
{
    size_t e = normal.find('e');
    std::string_view mantissa = normal.substr(0, e);
    int64_t exponent = 0;
    if (e != std::string_view::npos)
    {
        size_t j = e + 1;
        // No length test is needed after the e: TryParseFloat appends an exponent only when it has
        // at least one digit.
        bool negative = normal[j] == '-';
        if (normal[j] == '-' || normal[j] == '+')
        {
            ++j;
        }
        for (; j < normal.size(); ++j)
        {
            // The cap keeps a very long exponent from overflowing int64_t, since the next step
            // multiplies by no more than ten.
            exponent = std::min<int64_t>(exponent * 10 + (normal[j] - '0'), int64_t{1} << 40);
        }
        exponent = negative ? -exponent : exponent;
    }
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    size_t firstNonZero = whole.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos)
    {
        return exponent + static_cast<int64_t>(whole.size() - firstNonZero);
    }
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    size_t leadingZeros = fraction.find_first_not_of('0');
    return exponent - static_cast<int64_t>(leadingZeros == std::string_view::npos ? 0 : leadingZeros);
}
} // namespace

std::string_view NumberParsing::TrimBlanks(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
    {
        ++begin;
    }
    size_t end = text.size();
    // Stopping at begin makes all-blank text an empty view.
    while (end > begin && IsBlank(text[end - 1]))
    {
        --end;
    }
    return text.substr(begin, end - begin);
}

NumberParsing::Result NumberParsing::TryParseInt64(std::string_view text, int64_t& value)
{
    std::string_view body = TrimBlanks(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-'))
    {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty())
    {
        return Result::Format;
    }
    // All characters are checked before any arithmetic, so a long number with a stray letter
    // reports Format and not Overflow.
    for (char c : body)
    {
        if (!IsDigit(c))
        {
            return Result::Format;
        }
    }
    // Accumulate as a negative number so that the minimum value fits.
    int64_t result = 0;
    for (char c : body)
    {
        int digit = c - '0';
        // Tests beforehand that result * 10 - digit stays at or above the minimum. With
        // -922337203685477580 so far, a digit 8 reaches the minimum exactly, while for 9 the bound
        // rounds toward zero to -922337203685477579 and the number is refused.
        if (result < (std::numeric_limits<int64_t>::min() + digit) / 10)
        {
            return Result::Overflow;
        }
        result = result * 10 - digit;
    }
    if (!negative)
    {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus is out
        // of range.
        if (result == std::numeric_limits<int64_t>::min())
        {
            return Result::Overflow;
        }
        result = -result;
    }
    value = result;
    return Result::Ok;
}

NumberParsing::Result NumberParsing::TryParseInt32(std::string_view text, int32_t& value)
{
    int64_t wide = 0;
    Result result = TryParseInt64(text, wide);
    if (result != Result::Ok)
    {
        return result;
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
    {
        return Result::Overflow;
    }
    value = static_cast<int32_t>(wide);
    return Result::Ok;
}

bool NumberParsing::TryParseFloat(std::string_view text, float& value)
{
    size_t i = 0;
    size_t n = text.size();
    bool signSeen = false;
    bool negative = false;
    bool parens = false;
    bool currency = false;

    // Leading part: blanks, one sign or an opening parenthesis, one currency sign, in any order.
    while (i < n)
    {
        char c = text[i];
        // A blank after a sign ends this part unless the currency sign was seen: "- 5" then fails
        // for want of digits, while "-¤ 5" passes.
        if (IsBlank(c) && (!signSeen || currency))
        {
            ++i;
        }
        else if ((c == '+' || c == '-') && !signSeen)
        {
            signSeen = true;
            negative = c == '-';
            ++i;
        }
        else if (c == '(' && !signSeen)
        {
            signSeen = true;
            negative = true;
            parens = true;
            ++i;
        }
        else if (!currency && StartsWith(text, i, kCurrencySign))
        {
            currency = true;
            i += kCurrencySign.size();
        }
        else
        {
            break;
        }
    }

    // Holds only digits, point and exponent. from_chars accepts no leading plus, bracket or blank,
    // so those are consumed outside it and the sign is kept in negative.
    std::string normal;
    bool special = false;
    float specialValue = 0.0f;
    // Only this exact spelling counts. Signs and brackets work as for numbers, so "(Infinity)" is
    // minus infinity.
    if (StartsWith(text, i, "Infinity"))
    {
        special = true;
        specialValue = std::numeric_limits<float>::infinity();
        i += 8;
    }
    else if (StartsWith(text, i, "NaN"))
    {
        special = true;
        specialValue = std::numeric_limits<float>::quiet_NaN();
        i += 3;
    }
    else
    {
        size_t digits = 0;
        while (i < n && IsDigit(text[i]))
        {
            normal += text[i++];
            ++digits;
        }
        if (i < n && text[i] == '.')
        {
            normal += text[i++];
            while (i < n && IsDigit(text[i]))
            {
                normal += text[i++];
                ++digits;
            }
        }
        // Digits on either side of the point will do: "5." and ".5" pass, "." fails.
        if (digits == 0)
        {
            return false;
        }
        // An exponent counts only when digits follow it; otherwise the "e" is left over and the text fails.
        if (i < n && (text[i] == 'e' || text[i] == 'E'))
        {
            size_t j = i + 1;
            // Stored in lower case whatever the input used, because DecimalMagnitude searches for
            // that letter.
            std::string exponent = "e";
            if (j < n && (text[j] == '+' || text[j] == '-'))
            {
                exponent += text[j++];
            }
            if (j < n && IsDigit(text[j]))
            {
                while (j < n && IsDigit(text[j]))
                {
                    exponent += text[j++];
                }
                normal += exponent;
                i = j;
            }
        }
    }

    // Trailing part: blanks, a sign when none led, the closing parenthesis, one currency sign.
    while (i < n)
    {
        char c = text[i];
        if (IsBlank(c))
        {
            ++i;
        }
        else if ((c == '+' || c == '-') && !signSeen)
        {
            // A trailing sign acts like a leading one: "5-" is -5.
            signSeen = true;
            negative = c == '-';
            ++i;
        }
        else if (c == ')' && parens)
        {
            // Cleared so that a second closing bracket is rejected; if still set after the loop,
            // the bracket was never closed, as in "(5".
            parens = false;
            ++i;
        }
        else if (!currency && StartsWith(text, i, kCurrencySign))
        {
            currency = true;
            i += kCurrencySign.size();
        }
        else
        {
            return false;
        }
    }
    if (parens)
    {
        return false;
    }

    if (special)
    {
        value = negative ? -specialValue : specialValue;
        return true;
    }

    float parsed = 0.0f;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    if (ec == std::errc::result_out_of_range)
    {
        // from_chars leaves the value alone outside the float range; decide between infinity and zero.
        double wide = 0.0;
        auto [widePtr, wideEc] = std::from_chars(normal.data(), normal.data() + normal.size(), wide);
        if (wideEc == std::errc())
        {
            // A number too small for float but not for double lands here: "1e-50" narrows to 0.
            parsed = static_cast<float>(wide);
        }
        else
        {
            // Even a double cannot hold the number, so the sign of the rough magnitude settles it:
            // "1e400" gives 401 and infinity, "1e-400" gives -399 and zero.
            parsed = DecimalMagnitude(normal) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
        }
    }
    else if (ec != std::errc() || ptr != normal.data() + normal.size())
    {
        // Also taken when from_chars stops early, so a partly read number is not accepted.
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}
} // namespace Hollin::Utils
