#include "Hollin/Ads/Base/AdHelpers/AdHelper.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Async/Awaiters.h"

#include "engine/Log/Log.h"

namespace Hollin::Ads
{
AdHelper::AdHelper(std::shared_ptr<IAdMediationSdk> sdk, std::string adUnitId)
    : _sdk(std::move(sdk)), _adUnitId(std::move(adUnitId))
{
}

void AdHelper::ShowAd(AdCompletedCallback callback, AdPayload payload)
{
    // One request is served at a time: an earlier one still waiting is answered (not rewarded) before it is
    // replaced, so that no requester waits for ever.
    TriggerAdCallback(false);
    _adCallback = std::move(callback);
    _lastAdPayload = std::move(payload);
    TryShowAd();
}

void AdHelper::Init()
{
    SubscribeForEvents();
    TryLoadAd();
}

void AdHelper::TryLoadAd()
{
    if (!IsAdReady())
    {
        RequestAdLoad();
    }
}

void AdHelper::ScheduleRetry()
{
    // Retries never stop, but a unit that cannot fill waits longer each time instead of asking every frame.
    _retryDelaySeconds = _retryDelaySeconds <= 0.0 ? kFirstRetryDelaySeconds
                                                   : std::min(_retryDelaySeconds * 2.0, kLongestRetryDelaySeconds);
    if (_retryPending)
    {
        return;
    }
    _retryPending = true;
    RetryAfter(_retryDelaySeconds, this, _lifetime).Forget();
}

Engine::Task<> AdHelper::RetryAfter(double seconds, AdHelper* self, std::weak_ptr<int> lifetime)
{
    // Real time: a paused game still loads its next ad.
    co_await Engine::DelaySeconds(seconds, Engine::DelayType::Realtime);
    if (lifetime.expired())
    {
        co_return;
    }
    self->_retryPending = false;
    self->TryLoadAd();
}

void AdHelper::AnswerNotReady()
{
    Engine::Log::Info("Video not ready yet");
    TryLoadAd();
    TriggerAdCallback(false);
}

void AdHelper::TriggerAdCallback(bool isRewarded)
{
    // Cleared before the call, so an answer that asks for the next ad keeps its own request.
    auto callback = std::exchange(_adCallback, nullptr);
    if (!callback)
    {
        return;
    }
    try
    {
        callback(isRewarded);
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("Ad completion callback failed: {0}", exception.what());
    }
    catch (...)
    {
        Engine::Log::Error("Ad completion callback failed: unknown exception");
    }
}

void AdHelper::OnAdLoaded(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdLoaded " + adInfo.ToString());
    _retryDelaySeconds = 0.0;
    _adLoaded.SafeInvoke(adInfo.NetworkName);
}

void AdHelper::OnAdFailed(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo)
{
    Engine::Log::Info("OnAdFailed " + errorInfo.ToString());
    TriggerAdCallback(false);
    ScheduleRetry();
    _adLoadFailed.SafeInvoke(_lastAdPayload, errorInfo.AdLoadFailureInfo);
}

void AdHelper::OnAdDisplayed(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDisplayed " + adInfo.ToString());
    _adDisplayed.SafeInvoke(_lastAdPayload, adInfo.NetworkName);
}

void AdHelper::OnAdDisplayFailed(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDisplayFailed " + errorInfo.ToString());
    TriggerAdCallback(false);
    _adShowFailed.SafeInvoke(_lastAdPayload, adInfo.NetworkName, errorInfo.MediatedNetworkErrorMessage);
}

void AdHelper::OnAdClicked(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdClicked " + adInfo.ToString());
    _adClicked.SafeInvoke(_lastAdPayload, adInfo.NetworkName);
}

void AdHelper::OnAdReceivedReward(const std::string& /*adUnitId*/, const AdReward& reward, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdReceivedReward " + reward.ToString());
    _isRewarded = true;
    _rewardedVideoRewarded.SafeInvoke(_lastAdPayload, adInfo.NetworkName);
    _adInfoReceived.SafeInvoke(adInfo);
}

void AdHelper::OnAdDismissed(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDismissed " + adInfo.ToString());
    TriggerAdCallback(_isRewarded);
    _adHidden.SafeInvoke(_lastAdPayload, adInfo.NetworkName);
    TryLoadAd();
}
} // namespace Hollin::Ads
