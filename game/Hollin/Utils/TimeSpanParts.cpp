#include "Hollin/Utils/TimeSpanParts.h"

#include <cmath>
#include <stdexcept>

namespace Hollin::Utils
{
TimeSpanParts TimeSpanParts::FromSeconds(double seconds)
{
    if (std::isnan(seconds))
    {
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    }
    double milliseconds = std::nearbyint(seconds * 1000.0);
    // Checked before the cast: converting an out-of-range double to an integer is undefined.
    if (!(std::fabs(milliseconds) < 9.2e18))
    {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return FromMilliseconds(static_cast<int64_t>(milliseconds));
}

TimeSpanParts TimeSpanParts::FromMilliseconds(int64_t milliseconds)
{
    TimeSpanParts parts;
    parts.TotalMilliseconds = milliseconds;
    parts.Hours = parts.TotalMilliseconds / 3600000 % 24;
    parts.Minutes = parts.TotalMilliseconds / 60000 % 60;
    parts.Seconds = parts.TotalMilliseconds / 1000 % 60;
    return parts;
}
} // namespace Hollin::Utils
