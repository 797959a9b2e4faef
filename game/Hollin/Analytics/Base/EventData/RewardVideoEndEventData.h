/*
 * Names the end step of a rewarded video, so the inherited EventName() returns "reward_video_End"
 * for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/RewardVideoEventData.h"

namespace Hollin::Analytics
{
class RewardVideoEndEventData : public RewardVideoEventData
{
public:
    using RewardVideoEventData::RewardVideoEventData;

    [[nodiscard]] std::string ActionType() const override { return "End"; }
};
} // namespace Hollin::Analytics
