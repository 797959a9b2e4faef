#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Meta
{
// Percent values become the multiplier 1 + v / 100; Value values are used as they stand.
enum class TalentValueType : int
{
    Percent = 0,
    Value = 1,
};
HOLLIN_ENUM_MEMBERS(TalentValueType, Percent, Value)
} // namespace Meta
