/*
 * Names a failed rewarded-video show as "ShowFail", giving "reward_video_ShowFail"; the failure
 * reason is handled by the base type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/RewardVideoFailEventData.h"

namespace Hollin::Analytics
{
class RewardVideoShowFailEventData : public RewardVideoFailEventData
{
public:
    using RewardVideoFailEventData::RewardVideoFailEventData;

    [[nodiscard]] std::string ActionType() const override { return "ShowFail"; }
};
} // namespace Hollin::Analytics
