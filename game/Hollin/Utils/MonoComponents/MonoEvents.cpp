/*
 * Forwards life-cycle callbacks to subscribable events; Start does so through a routine, which can
 * wait a frame between its two events.
 */
#include "Hollin/Utils/MonoComponents/MonoEvents.h"

namespace Hollin::Utils
{
void MonoEvents::Awake()
{
    Awaken.Raise();
}

void MonoEvents::OnEnable()
{
    EnabledEvent.Raise();
}

void MonoEvents::Start()
{
    StartRoutine(StartAndWaitFirstFrame());
}

void MonoEvents::OnDisable()
{
    Disabled.Raise();
}

void MonoEvents::OnDestroy()
{
    Destroyed.Raise();
}

Engine::Routine MonoEvents::StartAndWaitFirstFrame()
{
    Started.Raise();
    // Splits the routine: Started is raised before this wait and AfterFirstFrame after it.
    co_yield Engine::Wait::Frame{};
    AfterFirstFrame.Raise();
}
} // namespace Hollin::Utils
