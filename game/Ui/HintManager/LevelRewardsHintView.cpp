/*
 * Fills a bubble with small reward views, replacing those of an earlier call because a live bubble
 * is reused. Construct has to run before Show, which creates the views through the injected
 * spawner.
 */
#include "Ui/HintManager/LevelRewardsHintView.h"

#include <algorithm>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Ui/RewardsView/RewardView.h"

namespace Ui::HintManager
{
void LevelRewardsHintView::Show(const Hollin::Economy::ProductList& rewards)
{
    auto ordered = rewards;
    // The order within each group is kept: currency A, card B, currency C, card D becomes B, D, A,
    // C. A null product lands in the first group and is skipped below.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const auto& product)
                          { return dynamic_cast<const Hollin::Economy::EconomyCurrency*>(product.get()) == nullptr; });
    auto* root = _rewardsRoot.Get();
    if (root == nullptr)
    {
        return;
    }
    Hollin::Utils::TransformExtensions::DestroyChildren<RewardsView::RewardView>(*root);
    for (const auto& product : ordered)
    {
        std::shared_ptr<const Engine::ObjectTemplate> view;
        if (product && _rewardViews && _rewardViews->TryGetPrefabMini(*product, view))
        {
            _spawner->Instantiate<RewardsView::RewardView>(*view, *root).Show(product);
        }
    }
}
} // namespace Ui::HintManager
