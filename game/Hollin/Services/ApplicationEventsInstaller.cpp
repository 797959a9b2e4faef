/*
 * Binds itself as the lifecycle listener and forwards the engine's quit, focus and pause callbacks
 * to its events. The pause callback also stores the time of going away, and a resume measures from
 * it to decide whether a new session began.
 */
#include "Hollin/Services/ApplicationEventsInstaller.h"

#include "engine/DI/Container.h"

namespace Hollin::Services
{
void ApplicationEventsInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<ApplicationEventsInstaller>().As<IApplicationEventsListener>().FromInstance(*this);
}

void ApplicationEventsInstaller::OnApplicationQuit()
{
    if (_quited.HasSubscribers())
    {
        _quited.Raise();
    }
}

void ApplicationEventsInstaller::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && _focusLost.HasSubscribers())
    {
        _focusLost.Raise();
    }
}

void ApplicationEventsInstaller::OnApplicationPause(bool pause)
{
    const LocalDateTime now = LocalNow();
    if (pause)
    {
        _lastPauseTime = now;
    }
    else
    {
        // In doubles: the distance from the earliest date does not fit the clock's integer ticks.
        using Minutes = std::chrono::duration<double, std::ratio<60>>;
        const double elapsed = std::chrono::duration_cast<Minutes>(now.time_since_epoch()).count() -
                               std::chrono::duration_cast<Minutes>(_lastPauseTime.time_since_epoch()).count();
        // Paused at 10:00 and resumed at 10:30 gives 30 and starts a session; 10:29 gives 29 and
        // does not. NewSessionStarted is raised before Paused(false).
        if (elapsed >= kNewSessionMinutes && _newSessionStarted.HasSubscribers())
        {
            _newSessionStarted.Raise();
        }
    }
    if (_paused.HasSubscribers())
    {
        _paused.Raise(pause);
    }
}
} // namespace Hollin::Services
