#pragma once

#include <vector>

#include "Meta/WeightableReward.h"

namespace Meta
{
// One position of the offer row below the board.
class GearShopSlot
{
public:
    explicit GearShopSlot(int index) : Index(index) {}

    [[nodiscard]] const std::vector<WeightableReward>& Rewards() const { return _rewards; }
    void AddReward(WeightableReward reward) { _rewards.push_back(std::move(reward)); }

    int Index = 0;

private:
    std::vector<WeightableReward> _rewards;
};
} // namespace Meta
