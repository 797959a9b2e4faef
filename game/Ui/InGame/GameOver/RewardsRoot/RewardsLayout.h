#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

namespace Ui::InGame
{
// One row of reward items.
class RewardsLayout : public Engine::DI::Injectable<RewardsLayout>
{
public:
    static constexpr int kDefaultItemsCount = 3;

    void Construct(std::shared_ptr<Ui::Configs::RewardViewsConfig> rewardViews,
                   std::shared_ptr<Hollin::Services::IObjectSpawner> spawner)
    {
        _rewardViews = std::move(rewardViews);
        _spawner = std::move(spawner);
    }
    // root: the parent of the row's items (the row itself when null).
    void Setup(Engine::Transform* root, int itemsCount = kDefaultItemsCount)
    {
        _root = root;
        ItemsCount = itemsCount;
    }

    // Adds one view per product that has a template, each showing mlp times the product's amount.
    void Show(const Hollin::Economy::ProductList& slice, int mlp);

    // The most items one row holds.
    int ItemsCount = kDefaultItemsCount;

private:
    Engine::Ref<Engine::Transform> _root;
    std::shared_ptr<Ui::Configs::RewardViewsConfig> _rewardViews;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Ui::InGame
