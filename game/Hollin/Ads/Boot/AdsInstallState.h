#pragma once

#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Container.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Ads
{
// Boot step: creates and binds the ads service and waits until the ad-mediation SDK reports that it has started,
// for a bounded time, since a SDK that never answers must not hold the game at its loading screen (the units then
// get ready whenever it does report). Its exit, at the end of the boot, installs the ad add-ons.
class AdsInstallState : public StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&>;

    // Past this the boot goes on without ads.
    static constexpr double kInitializationTimeoutSeconds = 10.0;

    explicit AdsInstallState(Engine::DI::Container& container);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override;

private:
    // By reference: the machine records this state, and the container holds the machine.
    Engine::DI::Container& _container;
};
} // namespace Hollin::Ads
