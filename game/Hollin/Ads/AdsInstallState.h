#pragma once

#include "engine/DI/Container.h"
#include <memory>

#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Ads
{
// Starts the ad-mediation SDK during the boot and waits until it reports that it has started, for a bounded time:
// a SDK that never answers must not hold the game at its loading screen.
class AdsInstallState : public StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&>;

    // Past this the boot goes on with ads unavailable.
    static constexpr double kInitializationTimeoutSeconds = 10.0;

    explicit AdsInstallState(Engine::DI::Container& container);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override;

private:
    // By reference: the machine records this state, and the container holds the machine.
    Engine::DI::Container& _container;
};
} // namespace Hollin::Ads
