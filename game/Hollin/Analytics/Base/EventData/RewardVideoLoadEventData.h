/*
 * Names the load step of a rewarded video, so the inherited EventName() returns
 * "reward_video_Load" for this type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/RewardVideoEventData.h"

namespace Hollin::Analytics
{
class RewardVideoLoadEventData : public RewardVideoEventData
{
public:
    using RewardVideoEventData::RewardVideoEventData;

    [[nodiscard]] std::string ActionType() const override { return "Load"; }
};
} // namespace Hollin::Analytics
