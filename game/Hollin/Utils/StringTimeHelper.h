#pragma once

#include <string>
#include <string_view>

namespace Hollin::Utils
{
// Countdown and duration texts.
class StringTimeHelper
{
public:
    static constexpr std::string_view kMinSec = "{1:D2}:{2:D2}";

    // Fills the pattern with {0} hours (0-23), {1} minutes and {2} whole seconds of the duration, which is
    // first rounded to the nearest millisecond (ties to even). Days never show.
    [[nodiscard]] static std::string ToStr(float seconds, std::string_view pattern);
    [[nodiscard]] static std::string ToMinSec(float seconds);
};
} // namespace Hollin::Utils
