/*
 * Formats values into text, either one at a time or through composite patterns such as "{0,8:N2}".
 * CompositeOf splits a pattern into literals and items and hands each item's value to FormatValue,
 * which chooses between a letter format and a custom digit pattern. Numbers pass through Digits, a
 * sign with decimal strings, so that rounding, grouping and padding work on text. Unusable formats
 * raise BadFormat internally, and the public functions turn that into a fallback text, with a log
 * entry or an error string.
 */
#include "engine/Format/Formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
// A number split for writing: its sign and the decimal digits of its magnitude.
struct Digits
{
    bool Negative = false;
    std::string Integer = "0";
    std::string Fraction;
};

// Thrown inside the formatter for a pattern or format it cannot use; never leaves it.
class BadFormat : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An empty string counts as all zero, which Round needs when no decimals are kept.
bool IsAllZero(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Adds one unit in the last place of a digit string; returns the carry out of the front.
bool Increment(std::string& digits)
{
    // Works from the last digit: "199" becomes "200" without a carry, while "99" becomes "00" with
    // one. An empty string carries at once, so rounding to no decimals goes straight on to the
    // integer part.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
    {
        if (*it == '9')
        {
            *it = '0';
            continue;
        }
        ++*it;
        return false;
    }
    return true;
}

// The magnitude rounded to a number of decimals, half away from zero on its exact binary value.
Digits Round(double value, int decimals)
{
    Digits digits;
    digits.Negative = std::signbit(value);
    // Enough digits past the cut that only an exact tie reads as "5000...".
    std::string exact = fmt::format("{:.{}f}", std::fabs(value), decimals + 25);
    const auto point = exact.find('.');
    std::string integer = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1);
    std::string kept = fraction.substr(0, static_cast<size_t>(decimals));
    const std::string_view dropped = std::string_view(fraction).substr(static_cast<size_t>(decimals));
    // The first dropped digit decides. 2.5 at no decimals gives 3, while 1.005 at two gives 1.00,
    // because the stored double lies just below 1.005 and its dropped digits start with 4.
    if (!dropped.empty() && dropped[0] >= '5')
    {
        if (Increment(kept) && Increment(integer))
        {
            // The carry ran through every digit: 9.99 at one decimal turns "9" and "9" into "0"
            // and "0", and the inserted 1 makes it 10.0.
            integer.insert(integer.begin(), '1');
        }
    }
    digits.Integer = integer;
    digits.Fraction = kept;
    // A negative value that rounds to zero loses its sign: -0.001 at two decimals is 0.00, not
    // -0.00.
    if (IsAllZero(digits.Integer) && IsAllZero(digits.Fraction))
    {
        digits.Negative = false;
    }
    return digits;
}

// Integers do not pass through double, so large values keep all their digits. The fraction is
// filled with zeros to the same length that Round would give.
template <class TInt> Digits FromInteger(TInt value, int decimals)
{
    Digits digits;
    if constexpr (std::is_signed_v<TInt>)
    {
        digits.Negative = value < 0;
        // Through unsigned so that the most negative value has a magnitude.
        const uint64_t magnitude = digits.Negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        digits.Integer = std::to_string(magnitude);
    }
    else
    {
        digits.Integer = std::to_string(value);
    }
    digits.Fraction.assign(static_cast<size_t>(decimals), '0');
    return digits;
}

// The value must hold a number: for a bool or a string the final std::get throws
// std::bad_variant_access, which the BadFormat handlers do not catch. FormatValue checks this
// beforehand.
Digits ToDigits(const FormatArg::Value& value, int decimals)
{
    if (const auto* i = std::get_if<int64_t>(&value))
    {
        return FromInteger(*i, decimals);
    }
    if (const auto* u = std::get_if<uint64_t>(&value))
    {
        return FromInteger(*u, decimals);
    }
    if (const auto* f = std::get_if<float>(&value))
    {
        return Round(static_cast<double>(*f), decimals);
    }
    return Round(std::get<double>(value), decimals);
}

std::string Group(const std::string& integer, const std::string& separator)
{
    std::string out;
    const size_t count = integer.size();
    for (size_t i = 0; i < count; ++i)
    {
        // Counts from the right: "1234567" gets separators before the digits 2 and 5. The test for
        // i > 0 keeps one from leading a text such as "123".
        if (i > 0 && (count - i) % 3 == 0)
        {
            out += separator;
        }
        out += integer[i];
    }
    return out;
}

// Writes the shortest digits that read back as the same value. The precision does not limit the
// digits; it only sets the exponent at which scientific notation begins.
template <class TFloat> std::string Shortest(TFloat value, int precision)
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0)
    {
        return std::signbit(value) ? "-0" : "0";
    }
    char buffer[64];
    // The scientific form always has one digit before the point and an exponent, which the parsing
    // below relies on. 1234.5 arrives as "1.2345e+03" and becomes mantissa "12345" with exponent
    // 3.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const bool negative = text.front() == '-';
    if (negative)
    {
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    std::string mantissa;
    for (char c : text.substr(0, e))
    {
        if (c != '.')
        {
            mantissa += c;
        }
    }
    int exponent = 0;
    const auto exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus sign, so the plus is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    std::string out = negative ? "-" : "";
    // With a precision of 7, 1e7 becomes "1E+07" while 1500000, whose exponent is 6, is written
    // out. On the small side 0.00001 becomes "1E-05" and 0.0001 stays decimal.
    if (exponent <= -5 || exponent >= precision)
    {
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1)
        {
            out += '.';
            out += mantissa.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    if (exponent < 0)
    {
        out += "0.";
        // For 0.0012 the exponent is -3, so two zeros go between the point and the mantissa "12".
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += mantissa;
        return out;
    }
    // An exponent of 3 means four integer digits. Mantissa "12345" is split into "1234.5", while a
    // shorter one such as "15" is filled up to "1500".
    const auto integerCount = static_cast<size_t>(exponent) + 1;
    if (mantissa.size() <= integerCount)
    {
        out += mantissa;
        out.append(integerCount - mantissa.size(), '0');
        return out;
    }
    out += mantissa.substr(0, integerCount);
    out += '.';
    out += mantissa.substr(integerCount);
    return out;
}

// Takes no NumberFormat, so the text is the same for every choice of separators. It also serves as
// the fallback when Value cannot use a format.
std::string PlainText(const FormatArg::Value& value)
{
    return std::visit(
        [](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
            {
                return v ? "True" : "False";
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                return v;
            }
            else if constexpr (std::is_same_v<T, float>)
            {
                return Shortest(v, 7);
            }
            else if constexpr (std::is_same_v<T, double>)
            {
                return Shortest(v, 15);
            }
            else
            {
                return std::to_string(v);
            }
        },
        value);
}

bool IsNumber(const FormatArg::Value& value)
{
    return !std::holds_alternative<bool>(value) && !std::holds_alternative<std::string>(value);
}

bool IsInteger(const FormatArg::Value& value)
{
    return std::holds_alternative<int64_t>(value) || std::holds_alternative<uint64_t>(value);
}

bool IsNonFinite(const FormatArg::Value& value)
{
    if (const auto* f = std::get_if<float>(&value))
    {
        return !std::isfinite(*f);
    }
    if (const auto* d = std::get_if<double>(&value))
    {
        return !std::isfinite(*d);
    }
    return false;
}

// Empty text gives no value, so each format letter can apply its own default. Anything but a whole
// number from 0 to 99 is refused, including trailing characters as in "2x".
std::optional<int> ParsePrecision(std::string_view text)
{
    if (text.empty())
    {
        return std::nullopt;
    }
    int precision = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), precision);
    if (error != std::errc() || end != text.data() + text.size() || precision < 0 || precision > 99)
    {
        throw BadFormat("bad precision");
    }
    return precision;
}

std::string Signed(const Digits& digits, std::string body, const NumberFormat& numbers)
{
    return digits.Negative ? numbers.NegativeSign + body : body;
}

// A custom pattern of digit placeholders and literals.
std::string Custom(const FormatArg::Value& value, std::string_view pattern, const NumberFormat& numbers)
{
    // Only the first section is used; the ';' sections for negatives and zero are not supported.
    pattern = pattern.substr(0, pattern.find(';'));
    std::string prefix;
    std::string suffix;
    // The least number of integer digits to show; the value is padded with zeros up to it.
    int integerZeros = 0;
    bool seenZero = false;
    bool grouping = false;
    bool inFraction = false;
    bool seenPlaceholder = false;
    bool percent = false;
    // The most and the fewest decimals to show. "0.0##" gives 3 and 1, so 2.5 is rounded to
    // "2.500" and then trimmed to "2.5".
    int fractionMax = 0;
    int fractionMin = 0;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        // Literal text goes to the prefix until the first digit placeholder or decimal point, and
        // to the suffix afterwards.
        std::string& literal = seenPlaceholder ? suffix : prefix;
        if (c == '0' || c == '#')
        {
            // Suffix text is written after the whole number, so a digit placeholder behind it has
            // no place: "0-0" is refused.
            if (!suffix.empty())
            {
                throw BadFormat("literal inside the digits");
            }
            seenPlaceholder = true;
            if (inFraction)
            {
                ++fractionMax;
                if (c == '0')
                {
                    // A '0' makes all decimals up to its position mandatory, including any '#'
                    // before it.
                    fractionMin = fractionMax;
                }
            }
            else if (c == '0' || seenZero)
            {
                // Once a '0' has appeared, each later '#' in the integer part also demands a
                // digit: "#0" asks for one digit and "0#" for two.
                seenZero = true;
                ++integerZeros;
            }
        }
        else if (c == '.' && !inFraction)
        {
            inFraction = true;
            seenPlaceholder = true;
        }
        else if (c == ',' && seenPlaceholder && !inFraction)
        {
            // One comma anywhere among the integer placeholders turns on grouping by threes; its
            // exact position does not matter.
            grouping = true;
        }
        else if (c == '%')
        {
            percent = true;
            literal += '%';
        }
        else if (c == '\\')
        {
            if (++i >= pattern.size())
            {
                throw BadFormat("a lone escape");
            }
            literal += pattern[i];
        }
        else if (c == '\'' || c == '"')
        {
            const auto close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
            {
                throw BadFormat("an unclosed quote");
            }
            literal += pattern.substr(i + 1, close - i - 1);
            // Continues behind the closing quote, so the quoted characters are not read as
            // placeholders.
            i = close;
        }
        else
        {
            literal += c;
        }
    }
    if (!seenPlaceholder)
    {
        // Without a digit placeholder or a point the value does not appear, and the first section
        // is returned as written.
        return std::string(pattern);
    }
    FormatArg::Value scaled = value;
    if (percent)
    {
        // Scaled before rounding, so "0%" turns 0.256 into 25.6 and then "26%". The result is a
        // double even for integers.
        scaled = std::visit(
            [](const auto& v) -> FormatArg::Value
            {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
                {
                    return static_cast<double>(v) * 100.0;
                }
                else
                {
                    return 0.0;
                }
            },
            value);
    }
    Digits digits = ToDigits(scaled, fractionMax);
    // Rounding produced the maximum number of decimals; optional zeros at the end are removed down
    // to the minimum.
    while (static_cast<int>(digits.Fraction.size()) > fractionMin && !digits.Fraction.empty() &&
           digits.Fraction.back() == '0')
    {
        digits.Fraction.pop_back();
    }
    // A lone zero is dropped so that the pattern decides about it: 0.5 shows as ".5" under "#.##",
    // and the padding below restores the zero under "0.##".
    std::string integer = digits.Integer == "0" ? "" : digits.Integer;
    if (static_cast<int>(integer.size()) < integerZeros)
    {
        integer.insert(0, static_cast<size_t>(integerZeros) - integer.size(), '0');
    }
    if (grouping)
    {
        // Grouping follows the padding so that the added zeros are grouped too: 12 under "0,000"
        // is first "0012" and then split before its last three digits.
        integer = Group(integer, numbers.GroupSeparator);
    }
    std::string body = integer;
    if (!digits.Fraction.empty())
    {
        body += numbers.DecimalSeparator + digits.Fraction;
    }
    if (body.empty())
    {
        // A zero under "#" patterns still shows as "0" rather than an empty label.
        body = "0";
    }
    return prefix + Signed(digits, body, numbers) + suffix;
}

std::string FormatValue(const FormatArg::Value& value, std::string_view format, const NumberFormat& numbers)
{
    // Texts and booleans take no format; infinities and NaN keep their names.
    if (format.empty() || !IsNumber(value) || IsNonFinite(value))
    {
        return PlainText(value);
    }
    const char kind = format.front();
    const std::string_view rest = format.substr(1);
    // The first character decides: a letter means a standard format, anything else a custom
    // pattern. A custom pattern that begins with a letter must therefore quote it: "'x'0" turns 5
    // into "x5".
    const bool standard = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
    if (!standard)
    {
        return Custom(value, format, numbers);
    }
    // Parsed before the letter is examined, so trailing text that is not a valid precision fails
    // for every letter.
    const auto precision = ParsePrecision(rest);
    switch (kind)
    {
    case 'D':
    case 'd':
    {
        if (!IsInteger(value))
        {
            throw BadFormat("D needs an integer");
        }
        Digits digits = ToDigits(value, 0);
        std::string integer = digits.Integer;
        const int width = precision.value_or(0);
        if (static_cast<int>(integer.size()) < width)
        {
            // The width counts digits only and the sign is added afterwards: -42 under D4 becomes
            // "-0042" with '-' as the negative sign.
            integer.insert(0, static_cast<size_t>(width) - integer.size(), '0');
        }
        return Signed(digits, integer, numbers);
    }
    case 'N':
    case 'n':
    case 'F':
    case 'f':
    {
        // Two decimals unless the format says otherwise. With none, the decimal separator is left
        // out as well: 2.5 under F0 is "3".
        const int decimals = precision.value_or(2);
        Digits digits = ToDigits(value, decimals);
        std::string body =
            (kind == 'N' || kind == 'n') ? Group(digits.Integer, numbers.GroupSeparator) : digits.Integer;
        if (decimals > 0)
        {
            body += numbers.DecimalSeparator + digits.Fraction;
        }
        return Signed(digits, body, numbers);
    }
    case 'G':
    case 'g':
        if (precision)
        {
            throw BadFormat("G with a precision is not supported");
        }
        // Gives the same text as an empty format, without using the separators in numbers.
        return PlainText(value);
    default:
        throw BadFormat("unknown format");
    }
}

void ReportBadFormat(std::string_view what, std::string_view reason)
{
    Log::Error(fmt::format("Invalid format '{}': {}.", what, reason));
}

// No text of the game is padded wider; a wider alignment would only allocate.
constexpr int kMaxAlignment = 1000;

Formatter::Result CompositeOf(std::string_view pattern, const FormatArg* args, size_t count,
                              const NumberFormat& numbers)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    try
    {
        for (size_t i = 0; i < pattern.size(); ++i)
        {
            const char c = pattern[i];
            // Outside an item a closing brace is valid only when doubled, and the pair is written
            // as one.
            if (c == '}')
            {
                if (i + 1 < pattern.size() && pattern[i + 1] == '}')
                {
                    out += '}';
                    ++i;
                    continue;
                }
                throw BadFormat("a lone '}'");
            }
            if (c != '{')
            {
                out += c;
                continue;
            }
            if (i + 1 < pattern.size() && pattern[i + 1] == '{')
            {
                out += '{';
                ++i;
                continue;
            }
            // The first closing brace ends the item, so a format inside an item cannot contain
            // one.
            const auto close = pattern.find('}', i + 1);
            if (close == std::string_view::npos)
            {
                throw BadFormat("a '{' without its '}'");
            }
            std::string_view item = pattern.substr(i + 1, close - i - 1);
            i = close;
            std::string_view format;
            // The format is split off before the alignment is looked for, so the comma in
            // "{0:#,##0}" stays part of the format.
            if (const auto colon = item.find(':'); colon != std::string_view::npos)
            {
                format = item.substr(colon + 1);
                item = item.substr(0, colon);
            }
            int alignment = 0;
            if (const auto comma = item.find(','); comma != std::string_view::npos)
            {
                std::string_view width = item.substr(comma + 1);
                while (!width.empty() && width.front() == ' ')
                {
                    width.remove_prefix(1);
                }
                auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), alignment);
                if (error != std::errc() || end != width.data() + width.size())
                {
                    throw BadFormat("a bad alignment");
                }
                if (alignment > kMaxAlignment || alignment < -kMaxAlignment)
                {
                    // Reported here but not treated as a failure: the item is still written with
                    // the clamped width, and the result's error stays empty.
                    ReportBadFormat(pattern, fmt::format("an alignment wider than {}", kMaxAlignment));
                    alignment = std::clamp(alignment, -kMaxAlignment, kMaxAlignment);
                }
                item = item.substr(0, comma);
            }
            // Spaces behind the index are allowed, as in "{0 ,5}"; spaces before it are not and
            // make the index invalid.
            while (!item.empty() && item.back() == ' ')
            {
                item.remove_suffix(1);
            }
            size_t index = 0;
            auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
            if (item.empty() || error != std::errc() || end != item.data() + item.size())
            {
                throw BadFormat("a bad argument index");
            }
            // Also catches every item when no arguments were passed, before the array is touched.
            if (index >= count)
            {
                throw BadFormat(fmt::format("argument {} of {}", index, count));
            }
            std::string text = FormatValue(args[index].Get(), format, numbers);
            const auto width = static_cast<size_t>(std::abs(alignment));
            if (text.size() < width)
            {
                const std::string pad(width - text.size(), ' ');
                // Positive alignment pads on the left and negative on the right: 42 becomes "
                // 42" under 5 and "42   " under -5. Longer text is not cut.
                text = alignment > 0 ? pad + text : text + pad;
            }
            out += text;
        }
    }
    catch (const BadFormat& error)
    {
        // One bad item discards all the output so far; the caller gets the untouched pattern and
        // the reason.
        return {std::string(pattern), error.what()};
    }
    return {std::move(out), {}};
}

std::string LoggedComposite(std::string_view pattern, const FormatArg* args, size_t count, const NumberFormat& numbers)
{
    Formatter::Result result = CompositeOf(pattern, args, count, numbers);
    if (!result.Error.empty())
    {
        ReportBadFormat(pattern, result.Error);
    }
    // The explicit move is needed because returning a member of a local would otherwise copy the
    // string.
    return std::move(result.Text);
}
} // namespace

const NumberFormat& NumberFormat::Invariant()
{
    // Created on first use and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const NumberFormat format;
    return format;
}

const NumberFormat& NumberFormat::SpaceGrouped()
{
    static const NumberFormat format{".", " ", "-"};
    return format;
}

std::string Formatter::Composite(std::string_view pattern, std::initializer_list<FormatArg> args,
                                 const NumberFormat& numbers)
{
    return LoggedComposite(pattern, args.begin(), args.size(), numbers);
}

std::string Formatter::Composite(std::string_view pattern, const std::vector<FormatArg>& args,
                                 const NumberFormat& numbers)
{
    return LoggedComposite(pattern, args.data(), args.size(), numbers);
}

// Unlike Composite, leaves a format failure to the caller, who must look at the result's Error:
// the text is then just the pattern.
Formatter::Result Formatter::TryComposite(std::string_view pattern, const std::vector<FormatArg>& args,
                                          const NumberFormat& numbers)
{
    return CompositeOf(pattern, args.data(), args.size(), numbers);
}

// A format that cannot be used is logged, and the value is still shown in its plain form, whereas
// a composite falls back to its pattern.
std::string Formatter::Value(const FormatArg& value, std::string_view format, const NumberFormat& numbers)
{
    try
    {
        return FormatValue(value.Get(), format, numbers);
    }
    catch (const BadFormat& error)
    {
        ReportBadFormat(format, error.what());
        return PlainText(value.Get());
    }
}
} // namespace Engine
