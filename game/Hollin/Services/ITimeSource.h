#pragma once

#include "Hollin/Services/LocalClock.h"
#include "engine/Async/Task.h"

namespace Hollin::Services
{
// Where the game's clock reads the current date and time.
class ITimeSource
{
public:
    virtual ~ITimeSource() = default;
    virtual Engine::Task<> Refresh() = 0;
    [[nodiscard]] virtual LocalDateTime GetDateNow() const = 0;
};
} // namespace Hollin::Services
