/*
 * Creates the rewarded and interstitial units, starts the SDK and lets InitAsync finish once both
 * units are initialised. The SDK's report drives the second half: its handler initialises the
 * units, then completes the task that InitAsync awaits. Both getters return null until InitAsync
 * has been called.
 */
#include "Hollin/Ads/Base/AdsService.h"

#include <utility>

#include "Hollin/Ads/Base/AdHelpers/InterstitialAdHelper.h"
#include "Hollin/Ads/Base/AdHelpers/RvAdHelper.h"
#include "Hollin/Ads/Base/AdsServiceKeys.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Log/Log.h"

namespace Hollin::Ads
{
AdsService::AdsService(std::shared_ptr<IAdMediationSdk> sdk) : _sdk(std::move(sdk)) {}

Engine::Task<> AdsService::InitAsync()
{
    // Both units must exist before the SDK starts, since its handler dereferences them.
    _rvHelper = std::make_shared<RvAdHelper>(_sdk, AdsServiceKeys::kRewardedAdUnitId);
    _interstitialHelper = std::make_shared<InterstitialAdHelper>(_sdk, AdsServiceKeys::kInterstitialAdUnitId);
    auto wait = StartSdk();
    co_await wait;
}

Engine::Task<bool> AdsService::StartSdk()
{
    Engine::TaskCompletionSource<bool> initialized;
    // Subscribed before Initialize, so a report raised during that call is not lost.
    _initializedSubscription = _sdk->Initialized().Subscribe(
        [this, initialized]() mutable
        {
            // The units subscribe once, however often the SDK reports.
            if (initialized.IsCompleted())
            {
                return;
            }
            Engine::Log::Info("Ad-mediation SDK initialized");
            InitAds();
            // Completed last, so whoever awaits InitAsync finds both units already initialised.
            initialized.TrySetResult(true);
        });
    _sdk->SetSdkKey(AdsServiceKeys::kSdkKey);
    _sdk->Initialize();
    return initialized.GetTask();
}

void AdsService::InitAds()
{
    _rvHelper->Init();
    _interstitialHelper->Init();
}

std::shared_ptr<IAdHelper> AdsService::RvHelper() const
{
    return _rvHelper;
}

std::shared_ptr<IAdHelper> AdsService::InterstitialHelper() const
{
    return _interstitialHelper;
}
} // namespace Hollin::Ads
