/*
 * Names the click step of an interstitial ad, so the inherited EventName() returns
 * "interstitial_video_Click" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialEventData.h"

namespace Hollin::Analytics
{
class InterstitialClickEventData : public InterstitialEventData
{
public:
    using InterstitialEventData::InterstitialEventData;

    [[nodiscard]] std::string ActionType() const override { return "Click"; }
};
} // namespace Hollin::Analytics
