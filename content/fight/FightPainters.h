#pragma once

#include <string>
#include <string_view>

namespace Content
{
// The procedural drawings of the fight's scenery: the two towers at each damage stage and the five arenas (a
// backdrop of sky and far scenery with a few props, and the ground the fight stands on). The player's tower is a
// square keep with a blue banner, the enemy's a tapered fort with a red roof and banner; the centre of each intact
// tower is its banner, so a picture of the field shows each side's colour where its tower stands.
class FightPainters
{
public:
    // Intact, damaged, badly damaged, fallen.
    static constexpr int kTowerStages = 4;

    // Registers every fight painter (once; later calls do nothing).
    static void Register();

    [[nodiscard]] static std::string TowerPainter(bool enemy, int stage);
    // The painters of an arena skin id's backdrop and ground; every arena skin id has both.
    [[nodiscard]] static std::string ArenaBackdropPainter(std::string_view arenaId);
    [[nodiscard]] static std::string ArenaGroundPainter(std::string_view arenaId);
};
} // namespace Content
