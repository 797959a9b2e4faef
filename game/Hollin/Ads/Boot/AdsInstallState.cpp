/*
 * Brings the ads part of the game up in two phases. Entering makes sure a mediation SDK is bound,
 * places the optional card, creates and binds the service, then waits for its start or a deadline.
 * Leaving installs the add-ons, which therefore find the service binding already in the container.
 */
#include "Hollin/Ads/Boot/AdsInstallState.h"

#include <memory>

#include "Hollin/Ads/AdPlayingCard.h"
#include "Hollin/Ads/Addons/AdsAddonsInstaller.h"
#include "Hollin/Ads/Base/AdsService.h"
#include "Hollin/Ads/IAdMediationSdk.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "engine/Assets/Resources.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Log/Log.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Ads
{
AdsInstallState::AdsInstallState(Engine::DI::Container& container) : _container(container) {}

Engine::Task<> AdsInstallState::EnterAsync()
{
    // An SDK bound earlier wins; this check keeps the simulation from replacing it. It has to come
    // before the service is instantiated from the same container.
    if (!_container.HasBinding<IAdMediationSdk>())
    {
        // Nothing bound by the composition root: the local simulation stands in for the device's SDK.
        _container.Bind<IAdMediationSdk>().FromInstance(
            std::static_pointer_cast<IAdMediationSdk>(std::make_shared<SimulatedAdMediationSdk>()));
    }
    // The content's "ad playing" card, when it has one, lives for the whole run over every scene.
    if (auto card = Engine::Resources::Load<Engine::ObjectTemplate>(AdPlayingCard::kTemplatePath))
    {
        Engine::TemplateOptions options;
        options.TargetScene = &_container.Resolve<Engine::Runtime>()->PersistentScene();
        card->Instantiate(options, &_container);
    }
    auto service = _container.Instantiate<AdsService>();
    _container.Bind<AdsService>().As<IAdsService>().FromInstance(service);
    auto init = service->InitAsync();
    // The deadline uses real time, so pausing or scaling game time can't stretch it. Entered at
    // 3.0 s, the wait ends by 13.0 s at the latest, give or take a frame.
    const double deadline = Engine::Time::RealtimeSinceStartup() + kInitializationTimeoutSeconds;
    auto startedOrLate = [init, deadline]
    { return init.IsCompleted() || Engine::Time::RealtimeSinceStartup() >= deadline; };
    auto wait = Engine::WaitUntil(startedOrLate);
    co_await wait;
    // The wait ends for either of two reasons, so completion is tested again here. Giving up only
    // stops the waiting: the start-up task is let go, not cancelled, and the service stays bound.
    if (!init.IsCompleted())
    {
        Engine::Log::Warning("The ad-mediation SDK did not start in time: ads are unavailable.");
        init.Forget();
    }
}

Engine::Task<> AdsInstallState::ExitAsync()
{
    AdsAddonsInstaller().InstallBindings(_container);
    return Engine::CompletedTask();
}
} // namespace Hollin::Ads
