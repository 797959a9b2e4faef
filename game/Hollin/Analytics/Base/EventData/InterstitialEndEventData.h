/*
 * Names the end step of an interstitial ad, so the inherited EventName() returns
 * "interstitial_video_End" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialEventData.h"

namespace Hollin::Analytics
{
class InterstitialEndEventData : public InterstitialEventData
{
public:
    using InterstitialEventData::InterstitialEventData;

    [[nodiscard]] std::string ActionType() const override { return "End"; }
};
} // namespace Hollin::Analytics
