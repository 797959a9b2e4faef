#pragma once

namespace Content
{
// The procedural drawings of the fight's sprites: a unit figure and a tower. Both keep their centre in the
// sprite's base colour, so a picture of the field shows each side's colour where its units and towers stand.
class FightPainters
{
public:
    static constexpr const char* kTower = "FightTower";

    // Registers both painters (once; later calls do nothing).
    static void Register();
};
} // namespace Content
