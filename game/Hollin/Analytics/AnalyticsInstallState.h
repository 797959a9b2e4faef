#pragma once

#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
// The analytics install of the boot. This build has no analytics providers: nothing is installed or sent.
class AnalyticsInstallState : public StateMachine::ISubState<>
{
public:
    // Binds the statistics record; called by the boot before its first progress mark.
    static void PreInstallComponents(Engine::DI::Container& container);

    Engine::Task<> EnterAsync() override { return Engine::CompletedTask(); }
    Engine::Task<> ExitAsync() override { return Engine::CompletedTask(); }
};
} // namespace Hollin::Analytics
