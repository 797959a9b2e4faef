#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// The keys under which the balance tables are loaded at start-up.
class MetaAssetKeys
{
public:
    static constexpr std::string_view LevelsMeta = "Levels Meta";
    static constexpr std::string_view CurrencyConfig = "CurrencyConfig";
    static constexpr std::string_view TutorialsMeta = "Tutorials Meta";
    static constexpr std::string_view BaseStats = "Base Stats";
    static constexpr std::string_view GearsMeta = "GearsMeta";
    static constexpr std::string_view UnitsMeta = "UnitsMeta";
    static constexpr std::string_view TalentsMeta = "TalentsMeta";
    static constexpr std::string_view GearShopSlots = "GearShopSlots";

    // In the order their loads start.
    HOLLIN_CONSTANTS(MetaAssetKeys, LevelsMeta, CurrencyConfig, TutorialsMeta, BaseStats, GearsMeta, UnitsMeta,
                     TalentsMeta, GearShopSlots)
};
} // namespace Meta
