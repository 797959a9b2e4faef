/*
 * Names the collect step of a rewarded video, so the inherited EventName() returns
 * "reward_video_Collect" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/RewardVideoEventData.h"

namespace Hollin::Analytics
{
class RewardVideoCollectEventData : public RewardVideoEventData
{
public:
    using RewardVideoEventData::RewardVideoEventData;

    [[nodiscard]] std::string ActionType() const override { return "Collect"; }
};
} // namespace Hollin::Analytics
