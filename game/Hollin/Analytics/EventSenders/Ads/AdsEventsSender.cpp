/*
 * Turns the ad events of the rewarded and interstitial units into analytics events. The
 * constructor attaches one handler per ad event, and each handler builds an event from the
 * payload, the network and the player's level and logs it on the publisher channel. Two moments,
 * the reward and the display of an interstitial, are also logged on the event-analytics channel
 * with parameters merged from the payload. The handlers use the sender through this, so the
 * subscriptions it stores must not outlive it.
 */
#include "Hollin/Analytics/EventSenders/Ads/AdsEventsSender.h"

#include <stdexcept>

#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialClickEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialEndEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialLoadEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialLoadFailEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialShowEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialShowFailEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoClickEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoCollectEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoEndEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoLoadEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoLoadFailEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoShowEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoShowFailEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"

namespace Hollin::Analytics
{
namespace
{
// Read from the payload's event-analytics data when an interstitial is displayed.
constexpr const char* kLevelKey = "level";

// The event keeps its own copy: the publisher hooks stamp it, and that must not leak into the ad request's data.
AnalyticsDataPtr CopyOf(const Ads::AdDataPtr& data)
{
    // Null stays null, so an event without extra data is built without any.
    return data ? std::make_shared<AnalyticsData>(*data) : nullptr;
}

// The event-analytics parameters: the first pair, then every pair of the payload's data; a repeated key throws.
AnalyticsDataPtr WithPayloadData(const char* key, const std::string& value, const Ads::AdDataPtr& data)
{
    auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
    (*parameters)[key] = value;
    // With null data the result holds just the first pair.
    if (data)
    {
        for (const auto& [name, entry] : data->items())
        {
            // Checked before writing, since the assignment below would silently replace the
            // earlier value. With key "a" and data {"level": 7} the result has both entries; data
            // that has its own "a" throws.
            if (parameters->contains(name))
            {
                throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
            }
            (*parameters)[name] = entry;
        }
    }
    return parameters;
}

// The event is named by a pointer to its accessor. TEventView is deduced from it, so one helper
// serves accessors whose events carry different arguments.
template <class TEventView, class THandler>
Engine::Subscription Subscribe(const std::shared_ptr<Ads::IAdHelper>& unit, TEventView (Ads::IAdEvents::*event)(),
                               THandler handler)
{
    return ((*unit).*event)().Subscribe(std::move(handler));
}
} // namespace

AdsEventsSender::AdsEventsSender(std::shared_ptr<Ads::IAdsService> adsService,
                                 std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                                 std::shared_ptr<IAnalyticsService> analytics)
    : BaseEventsSender(std::move(analytics)), _levelsProgress(std::move(levelsProgress))
{
    using namespace Ads;
    // Copied into each handler, because this local is gone once the constructor returns. It asks
    // the service for the channel on every event, so a channel that is replaced later is picked
    // up.
    auto log = [this](EventDataPtr e) { Analytics->Quarlo().LogEvent(e); };

    const auto rv = adsService->RvHelper();
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdClicked,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<RewardVideoClickEventData>(network, p.VideoType, LastReachedLevel(),
                                                                      CopyOf(p.QuarloAdditionalData)));
                  }));
    // This event brings a network but no payload, so the placement is the fixed kNoPlacement and
    // no additional data is passed.
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdLoaded,
                  [this, log](const std::string& network)
                  { log(std::make_shared<RewardVideoLoadEventData>(network, kNoPlacement, LastReachedLevel())); }));
    // The reward, not the closing of the ad, produces the event-analytics event. The publisher
    // event goes first, so it has already been logged if merging the payload's data throws in
    // OnRvFinished.
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::RewardedVideoRewarded,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<RewardVideoCollectEventData>(network, p.VideoType, LastReachedLevel(),
                                                                        CopyOf(p.QuarloAdditionalData)));
                      OnRvFinished(p);
                  }));
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdHidden,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<RewardVideoEndEventData>(network, p.VideoType, LastReachedLevel(),
                                                                    CopyOf(p.QuarloAdditionalData)));
                  }));
    // A failed load reports a reason but no network, hence kUnknownNetwork. The payload is used
    // for its additional data only; the placement stays kNoPlacement whatever VideoType holds.
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdLoadFailed,
                  [this, log](const AdPayload& p, const std::string& reason)
                  {
                      log(std::make_shared<RewardVideoLoadFailEventData>(
                          reason, kUnknownNetwork, kNoPlacement, LastReachedLevel(), CopyOf(p.QuarloAdditionalData)));
                  }));
    // The ad event passes network before reason, while the analytics event takes reason before
    // network. Both are strings, so swapping them would still compile.
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdShowFailed,
                  [this, log](const AdPayload& p, const std::string& network, const std::string& reason)
                  {
                      log(std::make_shared<RewardVideoShowFailEventData>(
                          reason, network, p.VideoType, LastReachedLevel(), CopyOf(p.QuarloAdditionalData)));
                  }));
    _subscriptions.push_back(
        Subscribe(rv, &IAdEvents::AdDisplayed,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<RewardVideoShowEventData>(network, p.VideoType, LastReachedLevel(),
                                                                     CopyOf(p.QuarloAdditionalData)));
                  }));

    // The interstitial handlers mirror the rewarded ones with their own event types. There is no
    // reward handler here, and the display goes through a method because it logs on both channels.
    const auto inter = adsService->InterstitialHelper();
    _subscriptions.push_back(
        Subscribe(inter, &IAdEvents::AdClicked,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<InterstitialClickEventData>(network, p.VideoType, LastReachedLevel(),
                                                                       CopyOf(p.QuarloAdditionalData)));
                  }));
    _subscriptions.push_back(
        Subscribe(inter, &IAdEvents::AdLoaded,
                  [this, log](const std::string& network)
                  { log(std::make_shared<InterstitialLoadEventData>(network, kNoPlacement, LastReachedLevel())); }));
    _subscriptions.push_back(
        Subscribe(inter, &IAdEvents::AdHidden,
                  [this, log](const AdPayload& p, const std::string& network)
                  {
                      log(std::make_shared<InterstitialEndEventData>(network, p.VideoType, LastReachedLevel(),
                                                                     CopyOf(p.QuarloAdditionalData)));
                  }));
    // As with rewarded ads, neither a network nor a placement is reported for a failed load.
    _subscriptions.push_back(
        Subscribe(inter, &IAdEvents::AdLoadFailed,
                  [this, log](const AdPayload& p, const std::string& reason)
                  {
                      log(std::make_shared<InterstitialLoadFailEventData>(
                          reason, kUnknownNetwork, kNoPlacement, LastReachedLevel(), CopyOf(p.QuarloAdditionalData)));
                  }));
    _subscriptions.push_back(
        Subscribe(inter, &IAdEvents::AdShowFailed,
                  [this, log](const AdPayload& p, const std::string& network, const std::string& reason)
                  {
                      log(std::make_shared<InterstitialShowFailEventData>(
                          reason, network, p.VideoType, LastReachedLevel(), CopyOf(p.QuarloAdditionalData)));
                  }));
    // The one handler that may take the level from the payload instead of the player's progress.
    _subscriptions.push_back(Subscribe(inter, &IAdEvents::AdDisplayed,
                                       [this](const AdPayload& p, const std::string& network)
                                       { OnInterstitialDisplayed(p, network); }));
}

// Asked anew for each event, so an ad reports the level reached at that moment, not the one at the
// time the sender was made.
int AdsEventsSender::LastReachedLevel() const
{
    return _levelsProgress->GetLastReachedLevelNumber();
}

// VideoType becomes the first parameter, so the payload's own data must not contain the VIDEO_TYPE
// key, or the merge throws and nothing is logged here.
void AdsEventsSender::OnRvFinished(const Ads::AdPayload& payload)
{
    Analytics->AppMetrica().LogEvent(std::make_shared<CustomEventData>(
        EventNames::Appmetrica::RV_FINISHED,
        WithPayloadData(EventNames::VIDEO_TYPE, payload.VideoType, payload.AppmetricaAdditionalData)));
}

void AdsEventsSender::OnInterstitialDisplayed(const Ads::AdPayload& payload, const std::string& network)
{
    const auto& data = payload.AppmetricaAdditionalData;
    // An interstitial shown for a level reports that level; a "level" that is not an integer throws.
    const int level = data && data->contains(kLevelKey) ? data->at(kLevelKey).get<int>() : LastReachedLevel();
    // With data {"level": 7} and a last reached level of 12, the publisher event carries 7; with
    // null data or no "level" entry it carries 12.
    Analytics->Quarlo().LogEvent(std::make_shared<InterstitialShowEventData>(network, payload.VideoType, level,
                                                                             CopyOf(payload.QuarloAdditionalData)));
    // Here "level" appears only if the payload's data has it; the fallback level is not added. The
    // data must not contain the PLACEMENT key, and if it does, the publisher event above has
    // already been logged.
    Analytics->AppMetrica().LogEvent(std::make_shared<CustomEventData>(
        EventNames::Appmetrica::INTER_SHOW, WithPayloadData(EventNames::PLACEMENT, payload.VideoType, data)));
}
} // namespace Hollin::Analytics
