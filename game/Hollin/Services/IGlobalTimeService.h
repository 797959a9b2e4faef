#pragma once

#include <chrono>

#include "Hollin/Services/LocalClock.h"
#include "engine/Events/EventView.h"

namespace Hollin::Services
{
using LocalDate = std::chrono::local_days;

// The game's clock: local time plus an offset that can be moved at run time.
class IGlobalTimeService
{
public:
    virtual ~IGlobalTimeService() = default;
    // Raised after the clock has been refreshed or shifted.
    [[nodiscard]] virtual Engine::EventView<> Updated() = 0;
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
    [[nodiscard]] virtual LocalDate Today() const = 0;
    virtual void AddTime(double totalSeconds) = 0;
};
} // namespace Hollin::Services
