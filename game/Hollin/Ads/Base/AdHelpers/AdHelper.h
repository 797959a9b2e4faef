#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/Ads/AdErrorInfo.h"
#include "Hollin/Ads/AdInfo.h"
#include "Hollin/Ads/AdReward.h"
#include "Hollin/Ads/Base/IAdHelper.h"
#include "Hollin/Ads/IAdMediationSdk.h"
#include "engine/Async/Task.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Ads
{
// One ad unit over the SDK: turns the SDK's callbacks of its format into the game's ad events, labelled with the
// payload of the last show, and answers every show request exactly once. Between shows it keeps an ad loading.
class AdHelper : public IAdHelper
{
public:
    AdHelper(std::shared_ptr<IAdMediationSdk> sdk, std::string adUnitId);
    AdHelper(const AdHelper&) = delete;
    AdHelper& operator=(const AdHelper&) = delete;

    [[nodiscard]] Engine::EventView<const AdInfo&> AdInfoReceived() override { return _adInfoReceived; }
    void ShowAd(AdCompletedCallback callback, AdPayload payload) override;
    void Init() override;
    void TryLoadAd() override;

    [[nodiscard]] AdClickedEventView AdClicked() override { return _adClicked; }
    [[nodiscard]] AdLoadedEventView AdLoaded() override { return _adLoaded; }
    [[nodiscard]] AdWatchedEventView RewardedVideoRewarded() override { return _rewardedVideoRewarded; }
    [[nodiscard]] AdWatchedEventView AdHidden() override { return _adHidden; }
    [[nodiscard]] AdLoadFailEventView AdLoadFailed() override { return _adLoadFailed; }
    [[nodiscard]] AdShowFailEventView AdShowFailed() override { return _adShowFailed; }
    [[nodiscard]] AdWatchedEventView AdDisplayed() override { return _adDisplayed; }

    [[nodiscard]] const AdPayload& LastAdPayload() const { return _lastAdPayload; }
    [[nodiscard]] bool HasPendingCallback() const { return static_cast<bool>(_adCallback); }
    // The wait before the next load after a failed one: 1 s after the first failure, doubling up to 64 s, and
    // back to none once an ad has loaded.
    [[nodiscard]] double RetryDelaySeconds() const { return _retryDelaySeconds; }

    static constexpr double kFirstRetryDelaySeconds = 1.0;
    static constexpr double kLongestRetryDelaySeconds = 64.0;

protected:
    virtual void SubscribeForEvents() = 0;
    virtual void TryShowAd() = 0;
    virtual void RequestAdLoad() = 0;

    // The shared steps of a format's show: a ready ad is shown, otherwise the request is answered false at once.
    void BeginShow() { _isRewarded = false; }
    void AnswerNotReady();
    void TriggerAdCallback(bool isRewarded);

    void OnAdLoaded(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnAdDisplayed(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdDisplayFailed(const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo& adInfo);
    void OnAdClicked(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdReceivedReward(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);
    void OnAdDismissed(const std::string& adUnitId, const AdInfo& adInfo);

    // Subscribes to one SDK callback for the unit's life (the SDK is kept alive by the unit).
    template <class... A, class F> void Listen(Engine::Event<A...>& event, F handler)
    {
        _subscriptions.push_back(event.Subscribe(std::function<void(A...)>(std::move(handler))));
    }

    [[nodiscard]] IAdMediationSdk& Sdk() const { return *_sdk; }
    [[nodiscard]] const std::string& AdUnitId() const { return _adUnitId; }

private:
    void ScheduleRetry();
    static Engine::Task<> RetryAfter(double seconds, AdHelper* self, std::weak_ptr<int> lifetime);

    std::shared_ptr<IAdMediationSdk> _sdk;
    std::string _adUnitId;
    AdPayload _lastAdPayload;
    AdCompletedCallback _adCallback;
    bool _isRewarded = false;
    std::vector<Engine::Subscription> _subscriptions;
    double _retryDelaySeconds = 0.0;
    bool _retryPending = false;
    // Expires with the unit, so a retry still waiting does nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);

    Engine::Event<const AdInfo&> _adInfoReceived;
    AdClickedEvent _adClicked;
    AdLoadedEvent _adLoaded;
    AdWatchedEvent _rewardedVideoRewarded;
    AdWatchedEvent _adHidden;
    AdLoadFailEvent _adLoadFailed;
    AdShowFailEvent _adShowFailed;
    AdWatchedEvent _adDisplayed;
};
} // namespace Hollin::Ads
