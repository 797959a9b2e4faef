#pragma once

#include <array>
#include <string_view>

namespace Hollin::Economy
{
class RewardedVideoType
{
public:
    static constexpr std::string_view UseBooster = "use_booster";

    static constexpr std::array<std::string_view, 1> kValues{UseBooster};
};
} // namespace Hollin::Economy
