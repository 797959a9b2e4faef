#pragma once

#include <string>

namespace Engine
{
// The separators numbers are written with; the neutral default is "." for decimals, "," between digit groups and
// "-" for negatives, whatever the machine's locale.
struct NumberFormat
{
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";

    [[nodiscard]] static const NumberFormat& Invariant();
    // The game's amounts: groups of three digits set apart by a single space ("1 234").
    [[nodiscard]] static const NumberFormat& SpaceGrouped();
};
} // namespace Engine
