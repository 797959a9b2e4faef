#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Meta
{
// The two kinds of cap; zero is neither of them.
enum class CurrencyCap : int
{
    Hard = 1,
    Soft = 2,
};
HOLLIN_ENUM_MEMBERS(CurrencyCap, Hard, Soft)
} // namespace Meta
