/*
 * Switches a card object on when the simulated SDK displays an ad and off when the ad is hidden or
 * fails to display. Construct subscribes and may be called again, and destruction unsubscribes.
 * The stored SDK pointer doubles as the mark that handlers are registered.
 */
#include "Hollin/Ads/AdPlayingCard.h"

#include "Hollin/Ads/AdFormat.h"
#include "Hollin/Ads/AdFormatCallbacks.h"
#include "Hollin/Ads/IAdMediationSdk.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"

namespace Hollin::Ads
{
namespace
{
// Construct and Unsubscribe both walk this list, so that each handler added is also removed.
constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded};
}

void AdPlayingCard::Construct(std::shared_ptr<IAdMediationSdk> sdk)
{
    // Handlers of an earlier call go first, or a repeated call would register them twice. The card
    // is then switched off because the old SDK's hidden event can no longer reach it.
    Unsubscribe();
    Show(false);
    // A null SDK also gives null here, so it leaves the card off and nothing subscribed.
    if (std::dynamic_pointer_cast<SimulatedAdMediationSdk>(sdk) == nullptr)
    {
        return;
    }
    _sdk = std::move(sdk);
    for (AdFormat format : kFormats)
    {
        auto& callbacks = _sdk->Callbacks(format);
        callbacks.Displayed.Add(this, &AdPlayingCard::OnDisplayed);
        callbacks.Hidden.Add(this, &AdPlayingCard::OnHidden);
        callbacks.DisplayFailed.Add(this, &AdPlayingCard::OnDisplayFailed);
    }
}

bool AdPlayingCard::IsShown() const
{
    const auto* card = _card.Get();
    return card != nullptr && card->ActiveSelf();
}

void AdPlayingCard::OnDestroy()
{
    // The SDK is shared and can outlive this component, while the handlers were registered with
    // its pointer.
    Unsubscribe();
}

void AdPlayingCard::OnDisplayed(const std::string& /*adUnitId*/, const AdInfo& /*info*/)
{
    Show(true);
}

void AdPlayingCard::OnHidden(const std::string& /*adUnitId*/, const AdInfo& /*info*/)
{
    Show(false);
}

void AdPlayingCard::OnDisplayFailed(const std::string& /*adUnitId*/, const AdErrorInfo& /*error*/,
                                    const AdInfo& /*info*/)
{
    Show(false);
}

void AdPlayingCard::Show(bool shown)
{
    if (auto* card = _card.Get())
    {
        card->SetActive(shown);
    }
}

void AdPlayingCard::Unsubscribe()
{
    if (!_sdk)
    {
        return;
    }
    for (AdFormat format : kFormats)
    {
        auto& callbacks = _sdk->Callbacks(format);
        callbacks.Displayed.Remove(this, &AdPlayingCard::OnDisplayed);
        callbacks.Hidden.Remove(this, &AdPlayingCard::OnHidden);
        callbacks.DisplayFailed.Remove(this, &AdPlayingCard::OnDisplayFailed);
    }
    // Clearing the pointer makes a second call return early, as after a Construct followed by
    // destruction with another SDK.
    _sdk.reset();
}
} // namespace Hollin::Ads
