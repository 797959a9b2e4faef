#pragma once

#include "Hollin/Utils/EnumMember.h"

namespace Hollin::Utils
{
// The countdown text formats, filled with the hours, minutes and seconds components of the remaining time.
enum class TimerFormat
{
    Minutes_Seconds = 0,
    Hours_Minutes = 1,
    Hours_Minutes_Seconds = 2,
};
HOLLIN_ENUM_MEMBERS(TimerFormat, Minutes_Seconds, Hours_Minutes, Hours_Minutes_Seconds)
} // namespace Hollin::Utils
