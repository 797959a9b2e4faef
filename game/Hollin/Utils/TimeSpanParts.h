#pragma once

#include <cstdint>

namespace Hollin::Utils
{
// The hour, minute and second components of a duration given in float seconds, rounded to the nearest
// whole millisecond (ties to even). Components of a negative duration are negative, as in -00:05.
struct TimeSpanParts
{
    int64_t TotalMilliseconds = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;

    // NaN throws std::invalid_argument; a duration beyond the 64-bit millisecond range std::overflow_error.
    [[nodiscard]] static TimeSpanParts FromSeconds(double seconds);
    [[nodiscard]] static TimeSpanParts FromMilliseconds(int64_t milliseconds);
};
} // namespace Hollin::Utils
