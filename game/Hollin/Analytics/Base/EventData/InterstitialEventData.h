/*
 * Builds the names of interstitial ad events from one fixed prefix and the action text supplied by
 * derived types.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/AdEventData.h"

namespace Hollin::Analytics
{
// An interstitial ad event.
class InterstitialEventData : public AdEventData
{
public:
    using AdEventData::AdEventData;

    // ActionType() is resolved on the derived type, so "Show" gives "interstitial_video_Show",
    // with the capital kept.
    [[nodiscard]] std::string EventName() const override { return "interstitial_video_" + ActionType(); }
};
} // namespace Hollin::Analytics
