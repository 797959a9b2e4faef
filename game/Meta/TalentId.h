#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
class TalentId
{
public:
    static constexpr std::string_view BaseHp = "base-hp";
    static constexpr std::string_view StartMoney = "start-money";
    static constexpr std::string_view RoundMoney = "round-money";
    static constexpr std::string_view StartArmor = "start-armor";
    static constexpr std::string_view UnitSpeedMlp = "unit-speed-mlp";
    static constexpr std::string_view UnitDamageMlp = "unit-damage-mlp";
    static constexpr std::string_view UnitHealthMlp = "unit-health-mlp";
    static constexpr std::string_view StartMetal = "start-metal";
    static constexpr std::string_view StartWood = "start-wood";
    static constexpr std::string_view EnemySpeedMlp = "enemy-speed-mlp";
    static constexpr std::string_view GearRotationSpeed = "gear-rotation-speed";

    HOLLIN_CONSTANTS(TalentId, BaseHp, StartMoney, RoundMoney, StartArmor, UnitSpeedMlp, UnitDamageMlp, UnitHealthMlp,
                     StartMetal, StartWood, EnemySpeedMlp, GearRotationSpeed)
};
} // namespace Meta
