#pragma once

namespace Meta
{
// A timed restoration of a currency; carried by the definitions, not run by the game.
struct RestorationData
{
    RestorationData() = default;
    RestorationData(int secondsDelay, int restorationAmount)
        : SecondsDelay(secondsDelay), RestorationAmount(restorationAmount)
    {
    }

    int SecondsDelay = 0;
    int RestorationAmount = 0;
};
} // namespace Meta
