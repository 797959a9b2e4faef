/*
 * Names the load step of an interstitial ad, so the inherited EventName() returns
 * "interstitial_video_Load" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialEventData.h"

namespace Hollin::Analytics
{
class InterstitialLoadEventData : public InterstitialEventData
{
public:
    using InterstitialEventData::InterstitialEventData;

    [[nodiscard]] std::string ActionType() const override { return "Load"; }
};
} // namespace Hollin::Analytics
