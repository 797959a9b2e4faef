#pragma once

#include "engine/Events/EventView.h"

namespace Core::GamePauser
{
// The running level's pause switch. It is a flag, not a count: the first Pause(false) resumes the level.
class IGamePauser
{
public:
    virtual ~IGamePauser() = default;
    // Raised after every Pause call with the new value, also when it did not change.
    [[nodiscard]] virtual Engine::EventView<bool> Paused() = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    virtual void Pause(bool isPaused) = 0;
};
} // namespace Core::GamePauser
