#pragma once

#include <string>

namespace Meta
{
// One reward type an offer slot may show, with its weight.
struct WeightableReward
{
    std::string RewardType;
    float Weight = 0.0f;
};
} // namespace Meta
