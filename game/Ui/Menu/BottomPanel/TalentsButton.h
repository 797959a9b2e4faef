#pragma once

#include <memory>

#include "Meta/BaseStats.h"
#include "Ui/Menu/BottomPanel/ButtonUnlockAfterLevel.h"

namespace Ui::Menu
{
// The talents button: locked until the level at which talents open.
class TalentsButton : public Engine::DI::Injectable<TalentsButton, ButtonUnlockAfterLevel>
{
public:
    void Construct(std::shared_ptr<Meta::BaseStats> baseStats) { _baseStats = std::move(baseStats); }

protected:
    [[nodiscard]] int GetMinLevelNumber() const override { return _baseStats ? _baseStats->TalentsLevelUnlock() : 0; }

private:
    std::shared_ptr<Meta::BaseStats> _baseStats;
};
} // namespace Ui::Menu
