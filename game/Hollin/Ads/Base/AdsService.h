#pragma once

#include <memory>

#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Ads/IAdMediationSdk.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Ads
{
class AdHelper;

// Starts the ad-mediation SDK and sets up the game's two units once it reports that it has started.
class AdsService final : public IAdsService
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAdMediationSdk>>;

    explicit AdsService(std::shared_ptr<IAdMediationSdk> sdk);
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Completes once the SDK has started and both units are set up; no time limit. Called once, at boot. The units
    // exist from the start of the call.
    Engine::Task<> InitAsync();

    [[nodiscard]] std::shared_ptr<IAdHelper> RvHelper() const override;
    [[nodiscard]] std::shared_ptr<IAdHelper> InterstitialHelper() const override;

private:
    // Not a coroutine: the completion source lives only in the SDK's handler, so a SDK that never reports leaves
    // nothing behind once the service is gone.
    [[nodiscard]] Engine::Task<bool> StartSdk();
    void InitAds();

    std::shared_ptr<IAdMediationSdk> _sdk;
    std::shared_ptr<AdHelper> _rvHelper;
    std::shared_ptr<AdHelper> _interstitialHelper;
    Engine::Subscription _initializedSubscription;
};
} // namespace Hollin::Ads
