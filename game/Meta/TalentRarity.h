#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Meta
{
enum class TalentRarity : int
{
    Common = 0,
    Rare = 1,
    Epic = 2,
};
HOLLIN_ENUM_MEMBERS(TalentRarity, Common, Rare, Epic)
} // namespace Meta
