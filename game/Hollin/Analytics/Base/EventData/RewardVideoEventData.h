/*
 * Builds the names of rewarded-video events from one fixed prefix and the action text supplied by
 * derived types.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/AdEventData.h"

namespace Hollin::Analytics
{
// A rewarded-video ad event.
class RewardVideoEventData : public AdEventData
{
public:
    using AdEventData::AdEventData;

    // ActionType() is resolved on the derived type, so "Load" gives "reward_video_Load".
    [[nodiscard]] std::string EventName() const override { return "reward_video_" + ActionType(); }
};
} // namespace Hollin::Analytics
