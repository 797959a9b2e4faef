#pragma once

namespace Meta
{
// Fixed numbers of the game's offers.
class Constants
{
public:
    // The "soft" coins the no-coins video pays.
    static constexpr int RvCoinsReward = 50;
};
} // namespace Meta
