/*
 * Plugs the rewarded format into AdHelper. A show goes from TryShowAd to the SDK and comes back
 * through the callbacks: the reward sets a flag, and closing the ad answers the request with it.
 * Init subscribes before the first load, so that load's result is heard.
 */
#include "Hollin/Ads/Base/AdHelpers/RvAdHelper.h"

namespace Hollin::Ads
{
bool RvAdHelper::IsAdReady()
{
    return Sdk().IsAdReady(AdFormat::Rewarded, AdUnitId());
}

void RvAdHelper::SubscribeForEvents()
{
    // Every callback of the format counts, whatever unit it names: the game has one rewarded unit.
    auto& callbacks = Sdk().Callbacks(AdFormat::Rewarded);
    Listen(callbacks.Loaded, [this](const std::string& id, const AdInfo& info) { OnAdLoaded(id, info); });
    Listen(callbacks.LoadFailed, [this](const std::string& id, const AdErrorInfo& error) { OnAdFailed(id, error); });
    Listen(callbacks.Hidden, [this](const std::string& id, const AdInfo& info) { OnAdDismissed(id, info); });
    // Counts when it comes before Hidden, which reads the flag.
    Listen(callbacks.ReceivedReward, [this](const std::string& id, const AdReward& reward, const AdInfo& info)
           { OnAdReceivedReward(id, reward, info); });
    Listen(callbacks.Displayed, [this](const std::string& id, const AdInfo& info) { OnAdDisplayed(id, info); });
    Listen(callbacks.DisplayFailed, [this](const std::string& id, const AdErrorInfo& error, const AdInfo& info)
           { OnAdDisplayFailed(id, error, info); });
    Listen(callbacks.Clicked, [this](const std::string& id, const AdInfo& info) { OnAdClicked(id, info); });
}

void RvAdHelper::TryShowAd()
{
    if (IsAdReady())
    {
        // Clears the last show's flag before the SDK can call back; otherwise a rewarded show
        // followed by one closed early would answer true twice.
        BeginShow();
        Sdk().ShowAd(AdFormat::Rewarded, AdUnitId(), LastAdPayload().VideoType);
        return;
    }
    AnswerNotReady();
}

void RvAdHelper::RequestAdLoad()
{
    Sdk().LoadAd(AdFormat::Rewarded, AdUnitId());
}
} // namespace Hollin::Ads
