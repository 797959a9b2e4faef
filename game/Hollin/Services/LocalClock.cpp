/*
 * Converts system time to the device's local time, reading the current runtime's clock when there
 * is one and the system clock otherwise.
 */
#include "Hollin/Services/LocalClock.h"

#include <ctime>

#include "engine/Core/Runtime.h"

namespace Hollin::Services
{
LocalDateTime ToLocal(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Added to the unrounded time, so fractions survive: with tm_gmtoff 7200, 12:00:00.5 becomes
    // 14:00:00.5.
    return LocalDateTime{time.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

LocalDateTime LocalNow()
{
    auto* runtime = Engine::Runtime::Current();
    return ToLocal(runtime != nullptr ? runtime->Clock().Now() : std::chrono::system_clock::now());
}
} // namespace Hollin::Services
