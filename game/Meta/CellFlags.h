#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Meta
{
// The bits of one board cell, written in the grid text as their integer sum (5 = unlocked main-gear cell).
enum class CellFlags : int
{
    None = 0,
    Unlocked = 1,
    MoneyLock = 2,
    MainGear = 4,
    TutorialBlock = 8,
};
HOLLIN_ENUM_MEMBERS(CellFlags, None, Unlocked, MoneyLock, MainGear, TutorialBlock)

[[nodiscard]] constexpr CellFlags operator|(CellFlags a, CellFlags b)
{
    return static_cast<CellFlags>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr CellFlags operator&(CellFlags a, CellFlags b)
{
    return static_cast<CellFlags>(static_cast<int>(a) & static_cast<int>(b));
}
[[nodiscard]] constexpr CellFlags operator~(CellFlags a)
{
    return static_cast<CellFlags>(~static_cast<int>(a));
}
[[nodiscard]] constexpr bool HasFlag(CellFlags value, CellFlags flag)
{
    return (value & flag) == flag;
}
} // namespace Meta
