/*
 * Gives the reward types as text constants, the same string form in which GameplayRewardData holds
 * its type.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// What a gear pays.
class GameplayRewardType
{
public:
    static constexpr std::string_view Wood = "wood";
    static constexpr std::string_view Metal = "metal";
    static constexpr std::string_view Money = "money";
    static constexpr std::string_view HealUnit = "heal-unit";
    static constexpr std::string_view HealBase = "heal-base";
    static constexpr std::string_view ArmorBase = "armor-base";

    // A new constant must be named here too, because the macro receives only the names in this
    // list.
    HOLLIN_CONSTANTS(GameplayRewardType, Wood, Metal, Money, HealUnit, HealBase, ArmorBase)
};
} // namespace Meta
