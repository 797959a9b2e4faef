#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "Ui/HintManager/HintView.h"
#include "engine/DI/Injectable.h"

namespace Ui::HintManager
{
// The bubble with the rewards of a level, in small reward views. It stays until all hints are hidden or it is
// disabled: no timers.
class LevelRewardsHintView : public Engine::DI::Injectable<LevelRewardsHintView, HintView>
{
public:
    void Construct(std::shared_ptr<Configs::RewardViewsConfig> rewardViews,
                   std::shared_ptr<Hollin::Services::IObjectSpawner> spawner)
    {
        _rewardViews = std::move(rewardViews);
        _spawner = std::move(spawner);
    }
    void SetRewardsRoot(Engine::Transform* rewardsRoot) { _rewardsRoot = rewardsRoot; }
    [[nodiscard]] Engine::Transform* RewardsRoot() const { return _rewardsRoot.Get(); }

    using HintView::Show;
    // Unit cards and other items first, currency amounts last; products without a small view are left out.
    void Show(const Hollin::Economy::ProductList& rewards);

private:
    Engine::Ref<Engine::Transform> _rewardsRoot;
    std::shared_ptr<Configs::RewardViewsConfig> _rewardViews;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Ui::HintManager
