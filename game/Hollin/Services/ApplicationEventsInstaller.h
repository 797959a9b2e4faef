#pragma once

#include "Hollin/Services/IApplicationEventsListener.h"
#include "Hollin/Services/LocalClock.h"
#include "engine/DI/MonoInstaller.h"

namespace Hollin::Services
{
// Turns the engine's pause, focus and quit callbacks into the game's application events; lives on the project
// context for the whole run.
class ApplicationEventsInstaller : public Engine::DI::MonoInstaller, public IApplicationEventsListener
{
public:
    // A resume at least this long after the last pause starts a new session.
    static constexpr double kNewSessionMinutes = 30.0;

    // Binds this component as the listener.
    void InstallBindings(Engine::DI::Container& container) override;

    [[nodiscard]] Engine::EventView<> Quited() override { return _quited; }
    [[nodiscard]] Engine::EventView<bool> Paused() override { return _paused; }
    [[nodiscard]] Engine::EventView<> NewSessionStarted() override { return _newSessionStarted; }
    [[nodiscard]] Engine::EventView<> FocusLost() override { return _focusLost; }

protected:
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pause) override;

private:
    Engine::Event<> _quited;
    Engine::Event<bool> _paused;
    Engine::Event<> _newSessionStarted;
    Engine::Event<> _focusLost;
    // The earliest date until the first pause, so that a resume without one counts as a new session.
    LocalDateTime _lastPauseTime = LocalDateTime::min();
};
} // namespace Hollin::Services
