/*
 * Plugs the interstitial format into AdHelper: which SDK callbacks feed it, how readiness is asked
 * and how a load or show is requested. No reward callback is subscribed, so the reward flag stays
 * false and a show is answered false even when the ad ran to its end. The answer therefore marks
 * the end of the request, not its success.
 */
#include "Hollin/Ads/Base/AdHelpers/InterstitialAdHelper.h"

namespace Hollin::Ads
{
bool InterstitialAdHelper::IsAdReady()
{
    return Sdk().IsAdReady(AdFormat::Interstitial, AdUnitId());
}

void InterstitialAdHelper::SubscribeForEvents()
{
    // Every callback of the format counts, whatever unit it names: the game has one interstitial unit.
    auto& callbacks = Sdk().Callbacks(AdFormat::Interstitial);
    Listen(callbacks.Loaded, [this](const std::string& id, const AdInfo& info) { OnAdLoaded(id, info); });
    Listen(callbacks.LoadFailed, [this](const std::string& id, const AdErrorInfo& error) { OnAdFailed(id, error); });
    Listen(callbacks.Hidden, [this](const std::string& id, const AdInfo& info) { OnAdDismissed(id, info); });
    Listen(callbacks.Displayed, [this](const std::string& id, const AdInfo& info) { OnAdDisplayed(id, info); });
    Listen(callbacks.DisplayFailed, [this](const std::string& id, const AdErrorInfo& error, const AdInfo& info)
           { OnAdDisplayFailed(id, error, info); });
    Listen(callbacks.Clicked, [this](const std::string& id, const AdInfo& info) { OnAdClicked(id, info); });
}

void InterstitialAdHelper::TryShowAd()
{
    if (IsAdReady())
    {
        BeginShow();
        // ShowAd stores the payload before it calls TryShowAd, so this is the video type of the
        // current request.
        Sdk().ShowAd(AdFormat::Interstitial, AdUnitId(), LastAdPayload().VideoType);
        return;
    }
    AnswerNotReady();
}

void InterstitialAdHelper::RequestAdLoad()
{
    Sdk().LoadAd(AdFormat::Interstitial, AdUnitId());
}
} // namespace Hollin::Ads
