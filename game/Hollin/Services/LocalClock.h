#pragma once

#include <chrono>

namespace Hollin::Services
{
// A date and time on the device's local clock.
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// The runtime clock's wall time, moved into the device's time zone.
[[nodiscard]] LocalDateTime LocalNow();
[[nodiscard]] LocalDateTime ToLocal(std::chrono::system_clock::time_point time);
} // namespace Hollin::Services
