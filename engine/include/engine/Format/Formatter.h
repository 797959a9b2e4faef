#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format/FormatArg.h"
#include "engine/Format/NumberFormat.h"

namespace Engine
{
// Locale-free composite formatting in the form the game's texts use. A pattern holds literal text and items
// "{index[,alignment][:format]}"; "{{" and "}}" are literal braces. Formats of numbers:
// - "" or "G": the plain text form (integers in decimal; floats in their shortest round-trip form, with an exponent
//   such as "1E+20" only for very large or small values); booleans read "True" or "False"; texts stay as they are;
// - "Dn": an integer with at least n digits, zero-padded after the sign ("-05");
// - "Nn": grouped digits with n decimals (default 2); "Fn": n decimals (default 2), no grouping;
// - custom patterns of '0' (a digit always written), '#' (a digit written when significant), '.', ',' (grouping
//   in the integer part), '%' (percent), quoted or backslash-escaped literals: "0", "0.##", "#,##0.0".
// Decimals round half away from zero on the number's exact value. A malformed pattern or format never throws: it
// is logged as an error and the pattern (or the argument's plain text) is written instead. Precisions run from 0 to
// 99; an alignment wider than 1000 is logged and clamped to 1000.
class Formatter
{
public:
    // A filled pattern with the report of a malformed one, for callers that must refuse such a pattern.
    struct Result
    {
        // The filled pattern; the pattern as it stands when it is malformed.
        std::string Text;
        // Why the pattern or one of its formats cannot be used; empty when it is well formed.
        std::string Error;
    };

    [[nodiscard]] static std::string Composite(std::string_view pattern, std::initializer_list<FormatArg> args,
                                               const NumberFormat& numbers = NumberFormat::Invariant());
    [[nodiscard]] static std::string Composite(std::string_view pattern, const std::vector<FormatArg>& args,
                                               const NumberFormat& numbers = NumberFormat::Invariant());
    // As Composite, with a malformed pattern reported in the result instead of the log.
    [[nodiscard]] static Result TryComposite(std::string_view pattern, const std::vector<FormatArg>& args,
                                             const NumberFormat& numbers = NumberFormat::Invariant());
    // One value with one format ("D2", "N0", "0.##", "").
    [[nodiscard]] static std::string Value(const FormatArg& value, std::string_view format = "",
                                           const NumberFormat& numbers = NumberFormat::Invariant());
};
} // namespace Engine
