#pragma once

#include <string>

namespace Hollin::Ads
{
// The reward the SDK reports for a rewarded ad watched to its end.
struct AdReward
{
    std::string Label;
    int Amount = 0;

    [[nodiscard]] std::string ToString() const { return Label + " " + std::to_string(Amount); }
};
} // namespace Hollin::Ads
