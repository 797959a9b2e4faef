#pragma once

#include <string_view>

#include "Hollin/Utils/Coroutines/TimerFormat.h"

namespace Hollin::Utils
{
class TimerFormatExtensions
{
public:
    // The composite format of a timer format; "" for any undeclared value.
    [[nodiscard]] static constexpr std::string_view GetStringFormat(TimerFormat source)
    {
        switch (source)
        {
        case TimerFormat::Minutes_Seconds:
            return "{1:D2}:{2:D2}";
        case TimerFormat::Hours_Minutes:
            return "{0:D2}:{1:D2}";
        case TimerFormat::Hours_Minutes_Seconds:
            return "{0:D2}:{1:D2}:{2:D2}";
        }
        return "";
    }
};
} // namespace Hollin::Utils
