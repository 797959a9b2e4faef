#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Analytics/EventSenders/BaseEventsSender.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Reports the life of every ad of both units on the publisher channel ("reward_video_*", "interstitial_video_*"),
// plus "rv_finished" and "interstitial_show" on the event-analytics channel.
class AdsEventsSender : public BaseEventsSender
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Ads::IAdsService>, std::shared_ptr<Progress::ILevelsProgress>,
                                    std::shared_ptr<IAnalyticsService>>;

    AdsEventsSender(std::shared_ptr<Ads::IAdsService> adsService,
                    std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                    std::shared_ptr<IAnalyticsService> analytics);
    AdsEventsSender(const AdsEventsSender&) = delete;
    AdsEventsSender& operator=(const AdsEventsSender&) = delete;

    static constexpr const char* kNoPlacement = "no_placement";
    static constexpr const char* kUnknownNetwork = "unknown";

private:
    void SubscribeRewarded(Ads::IAdHelper& unit);
    void SubscribeInterstitial(Ads::IAdHelper& unit);

    void OnRvFinished(const Ads::AdPayload& payload);
    void OnInterstitialDisplayed(const Ads::AdPayload& payload, const std::string& network);

    [[nodiscard]] int LastReachedLevel() const;

    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    // Removed with the sender from units that are still alive.
    std::vector<Engine::Subscription> _subscriptions;
};
} // namespace Hollin::Analytics
