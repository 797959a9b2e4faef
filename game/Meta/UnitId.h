/*
 * Names the known unit ids as compile-time text, split by side. The texts "swordsman-1",
 * "archer-1" and "tank-1" occur on both sides, so an id alone does not tell which unit is meant;
 * the caller has to know whether to ask UnitsMeta::GetPlayerUnit or GetEnemyUnit. UnitsMeta does
 * not check the ids it parses against these lists.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// Unit ids. Player and enemy units live in separate tables, so one text may name one of each.
class UnitId
{
public:
    class Player
    {
    public:
        static constexpr std::string_view Swordsman1 = "swordsman-1";
        static constexpr std::string_view Archer1 = "archer-1";
        static constexpr std::string_view Tank1 = "tank-1";
        static constexpr std::string_view Spearman1 = "spearman-1";
        static constexpr std::string_view Demolitionist1 = "demolitionist-1";

        // The macro gets the names by hand, so a new constant has to be added here as well as
        // above.
        HOLLIN_CONSTANTS(Player, Swordsman1, Archer1, Tank1, Spearman1, Demolitionist1)
    };

    // A separate scope lets both sides use the same constant name, as in Player::Tank1 and
    // Enemy::Tank1.
    class Enemy
    {
    public:
        static constexpr std::string_view Swordsman1 = "swordsman-1";
        static constexpr std::string_view Swordsman2 = "swordsman-2";
        static constexpr std::string_view Swordsman3 = "swordsman-3";
        static constexpr std::string_view Swordsman4 = "swordsman-4";
        static constexpr std::string_view Archer1 = "archer-1";
        static constexpr std::string_view Archer2 = "archer-2";
        static constexpr std::string_view Archer3 = "archer-3";
        static constexpr std::string_view Tank1 = "tank-1";
        static constexpr std::string_view Tank2 = "tank-2";
        static constexpr std::string_view Tank3 = "tank-3";
        static constexpr std::string_view Axeman1 = "axeman-1";
        static constexpr std::string_view Axeman2 = "axeman-2";
        static constexpr std::string_view Bombardier1 = "bombardier-1";

        HOLLIN_CONSTANTS(Enemy, Swordsman1, Swordsman2, Swordsman3, Swordsman4, Archer1, Archer2, Archer3, Tank1, Tank2,
                         Tank3, Axeman1, Axeman2, Bombardier1)
    };
};
} // namespace Meta
