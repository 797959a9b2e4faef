/*
 * Defines the "use_booster" video type and lists it for HOLLIN_CONSTANTS, which needs each
 * constant named.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Hollin::Economy
{
class RewardedVideoType
{
public:
    static constexpr std::string_view UseBooster = "use_booster";

    HOLLIN_CONSTANTS(RewardedVideoType, UseBooster)
};
} // namespace Hollin::Economy
