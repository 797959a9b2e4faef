/*
 * Names the show step of an interstitial ad, so the inherited EventName() returns
 * "interstitial_video_Show" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialEventData.h"

namespace Hollin::Analytics
{
class InterstitialShowEventData : public InterstitialEventData
{
public:
    using InterstitialEventData::InterstitialEventData;

    [[nodiscard]] std::string ActionType() const override { return "Show"; }
};
} // namespace Hollin::Analytics
