#include "Hollin/Ads/Base/AdHelpers/AdHelper.h"

#include <utility>

#include "engine/Log/Log.h"

namespace Hollin::Ads
{
AdHelper::AdHelper(std::shared_ptr<IAdMediationSdk> sdk, std::string adUnitId)
    : _sdk(std::move(sdk)), _adUnitId(std::move(adUnitId))
{
}

AdHelper::~AdHelper()
{
    for (auto& unsubscribe : _unsubscribers)
    {
        unsubscribe();
    }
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
    if (callback)
    {
        callback(isRewarded);
    }
}

void AdHelper::OnAdLoaded(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdLoaded " + adInfo.ToString());
    _adLoaded.Raise(adInfo.NetworkName);
}

void AdHelper::OnAdFailed(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo)
{
    Engine::Log::Info("OnAdFailed " + errorInfo.ToString());
    TriggerAdCallback(false);
    TryLoadAd();
    _adLoadFailed.Raise(_lastAdPayload, errorInfo.AdLoadFailureInfo);
}

void AdHelper::OnAdDisplayed(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDisplayed " + adInfo.ToString());
    _adDisplayed.Raise(_lastAdPayload, adInfo.NetworkName);
}

void AdHelper::OnAdDisplayFailed(const std::string& /*adUnitId*/, const AdErrorInfo& errorInfo, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDisplayFailed " + errorInfo.ToString());
    TriggerAdCallback(false);
    _adShowFailed.Raise(_lastAdPayload, adInfo.NetworkName, errorInfo.MediatedNetworkErrorMessage);
}

void AdHelper::OnAdClicked(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdClicked " + adInfo.ToString());
    _adClicked.Raise(_lastAdPayload, adInfo.NetworkName);
}

void AdHelper::OnAdReceivedReward(const std::string& /*adUnitId*/, const AdReward& reward, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdReceivedReward " + reward.ToString());
    _isRewarded = true;
    _rewardedVideoRewarded.Raise(_lastAdPayload, adInfo.NetworkName);
    _adInfoReceived.Raise(adInfo);
}

void AdHelper::OnAdDismissed(const std::string& /*adUnitId*/, const AdInfo& adInfo)
{
    Engine::Log::Info("OnAdDismissed " + adInfo.ToString());
    TriggerAdCallback(_isRewarded);
    _adHidden.Raise(_lastAdPayload, adInfo.NetworkName);
    TryLoadAd();
}
} // namespace Hollin::Ads
