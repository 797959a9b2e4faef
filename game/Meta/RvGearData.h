#pragma once

namespace Meta
{
// When the board offers a locked gear that a rewarded video unlocks.
struct RvGearData
{
    int LevelMin = 0;
    int WaveMin = 0;
    int WaveCap = 0;
    // Between 0 and 1.
    float Chance = 0.0f;
};
} // namespace Meta
