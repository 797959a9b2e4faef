/*
 * Pairs a reward type with the weight that code working on IWeightable reads. The weight is stored
 * as given, with no range check; a default-made object has an empty type and weight 0 until the
 * setters fill it.
 */
#pragma once

#include <string>
#include <utility>

#include "Hollin/Utils/Weightable/IWeightable.h"

namespace Meta
{
// One reward type an offer slot may show, with its weight.
class WeightableReward final : public Hollin::Utils::IWeightable
{
public:
    WeightableReward() = default;
    WeightableReward(std::string rewardType, float weight) : _rewardType(std::move(rewardType)), _weight(weight) {}

    [[nodiscard]] const std::string& RewardType() const { return _rewardType; }
    void SetRewardType(std::string value) { _rewardType = std::move(value); }
    [[nodiscard]] float Weight() const override { return _weight; }
    void SetWeight(float value) { _weight = value; }

private:
    std::string _rewardType;
    float _weight = 0.0f;
};
} // namespace Meta
