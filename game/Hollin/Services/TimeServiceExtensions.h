#pragma once

#include "Hollin/Services/IGlobalTimeService.h"

namespace Hollin::Services::TimeServiceExtensions
{
// Seconds from the service's now to the target; negative once it has passed.
[[nodiscard]] inline float SecondsLeft(const IGlobalTimeService& timeService, LocalDateTime targetDate)
{
    return static_cast<float>(std::chrono::duration<double>(targetDate - timeService.Now()).count());
}
} // namespace Hollin::Services::TimeServiceExtensions
