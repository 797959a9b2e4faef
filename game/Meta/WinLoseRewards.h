#pragma once

#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Meta
{
// A level's rewards for winning and for losing.
class WinLoseRewards
{
public:
    WinLoseRewards() = default;
    WinLoseRewards(Hollin::Economy::ProductList win, Hollin::Economy::ProductList lose)
        : _rewardsWin(std::move(win)), _rewardsLose(std::move(lose))
    {
    }

    [[nodiscard]] const Hollin::Economy::ProductList& RewardsWin() const { return _rewardsWin; }
    [[nodiscard]] const Hollin::Economy::ProductList& RewardsLose() const { return _rewardsLose; }
    // The stored list itself, not a copy.
    [[nodiscard]] const Hollin::Economy::ProductList& GetRewards(bool isWin) const
    {
        return isWin ? _rewardsWin : _rewardsLose;
    }

private:
    Hollin::Economy::ProductList _rewardsWin;
    Hollin::Economy::ProductList _rewardsLose;
};
} // namespace Meta
