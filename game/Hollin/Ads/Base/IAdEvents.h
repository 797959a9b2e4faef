#pragma once

#include "Hollin/Ads/Base/AdEventTypes.h"

namespace Hollin::Ads
{
// What one ad unit reports. Each event carries the payload of the unit's last show request; subscribers are
// called in subscription order, and a throwing one is not caught.
class IAdEvents
{
public:
    virtual ~IAdEvents() = default;

    [[nodiscard]] virtual AdClickedEventView AdClicked() = 0;
    [[nodiscard]] virtual AdLoadedEventView AdLoaded() = 0;
    // The reward of a rewarded ad was earned; raised before the ad closes.
    [[nodiscard]] virtual AdWatchedEventView RewardedVideoRewarded() = 0;
    // Raised after the show request was answered.
    [[nodiscard]] virtual AdWatchedEventView AdHidden() = 0;
    [[nodiscard]] virtual AdLoadFailEventView AdLoadFailed() = 0;
    [[nodiscard]] virtual AdShowFailEventView AdShowFailed() = 0;
    [[nodiscard]] virtual AdWatchedEventView AdDisplayed() = 0;
};
} // namespace Hollin::Ads
