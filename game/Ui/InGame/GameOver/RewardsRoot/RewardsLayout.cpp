/*
 * Fills one row by spawning a reward view for each product that can be shown.
 */
#include "Ui/InGame/GameOver/RewardsRoot/RewardsLayout.h"

#include "Ui/RewardsView/RewardView.h"

namespace Ui::InGame
{
void RewardsLayout::Show(const Hollin::Economy::ProductList& slice, int mlp)
{
    Engine::Transform& root = _root.Get() != nullptr ? *_root.Get() : GetTransform();
    for (const auto& product : slice)
    {
        std::shared_ptr<const Engine::ObjectTemplate> view;
        // A row may end up with fewer items than its slice.
        if (!product || !_rewardViews->TryGetPrefab(*product, view))
        {
            continue;
        }
        auto& item = _spawner->Instantiate<Ui::RewardsView::RewardView>(*view, root);
        // The view gets a clone with the multiplied amount: 50 with mlp 2 shows 100.
        item.Show(product->CloneWithNewAmount(mlp * product->Amount()));
    }
}
} // namespace Ui::InGame
