#pragma once

#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Container.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// The analytics install of the boot: its enter creates the service and its channels, its exit (when the boot's
// sub states end) installs the publisher's extra data, starts the providers and creates the event senders.
class AnalyticsInstallState : public StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&>;

    explicit AnalyticsInstallState(Engine::DI::Container& container) : _container(container) {}

    // Binds the launch statistics; called by the boot right after its loading screen is up.
    static void PreInstallComponents(Engine::DI::Container& container);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override;

private:
    // By reference: the machine records this state, and the container holds the machine.
    Engine::DI::Container& _container;
};
} // namespace Hollin::Analytics
