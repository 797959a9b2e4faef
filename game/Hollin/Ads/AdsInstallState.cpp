/*
 * Finds the ad-mediation SDK, starts it and holds the boot until it reports that it has started or
 * the time limit passes. When none is bound, the simulated one is bound here, so later resolvers
 * share the instance that was started. A disabled or slow SDK leads to a warning and a normal
 * return.
 */
#include "Hollin/Ads/AdsInstallState.h"

#include "Hollin/Ads/IAdMediationSdk.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Time.h"
#include "engine/DI/Container.h"
#include "engine/Log/Log.h"

namespace Hollin::Ads
{
AdsInstallState::AdsInstallState(Engine::DI::Container& container) : _container(container) {}

Engine::Task<> AdsInstallState::EnterAsync()
{
    auto sdk = _container.TryResolve<IAdMediationSdk>();
    if (!sdk)
    {
        // Nothing bound by the composition root: the local simulation stands in for the device's SDK.
        auto simulated = std::make_shared<SimulatedAdMediationSdk>("simulated");
        _container.Bind<IAdMediationSdk>().FromInstance(simulated);
        sdk = simulated;
    }
    if (!sdk->IsEnabled())
    {
        Engine::Log::Warning("Ads are unavailable: no ad-mediation SDK key.");
        // Initialize is skipped, so a disabled SDK adds no wait to the boot.
        co_return;
    }
    sdk->Initialize();
    // Real time, read once: a start at 3 s gives a deadline of 13 s.
    const double deadline = Engine::Time::RealtimeSinceStartup() + kInitializationTimeoutSeconds;
    auto startedOrLate = [sdk, deadline]
    { return sdk->IsInitialized() || Engine::Time::RealtimeSinceStartup() >= deadline; };
    auto wait = Engine::WaitUntil(startedOrLate);
    co_await wait;
    if (!sdk->IsInitialized())
    {
        Engine::Log::Warning("The ad-mediation SDK did not start in time: ads are unavailable.");
    }
}

Engine::Task<> AdsInstallState::ExitAsync()
{
    return Engine::CompletedTask();
}
} // namespace Hollin::Ads
