#pragma once

#include "Hollin/Economy/IEconomyProduct.h"
#include "Ui/InGame/GameOver/RewardsRoot/RewardsRoot.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::InGame
{
// A level result screen that shows what the level paid.
class GameOverScreen : public Engine::Component
{
public:
    void SetRewardsRoot(RewardsRoot* rewardsRoot) { _rewardsRoot = rewardsRoot; }
    [[nodiscard]] RewardsRoot* Rewards() const { return _rewardsRoot.Get(); }

    // Activates the screen with the rewards at their amounts.
    virtual void Show(const Hollin::Economy::ProductList& rewards);

protected:
    Engine::Ref<RewardsRoot> _rewardsRoot;
};
} // namespace Ui::InGame
