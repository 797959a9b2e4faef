/*
 * Gets the live or a new rewards bubble from HintManager, passing the spawner for injection, and
 * fills it; returns null when the bubble has another type.
 */
#include "Ui/HintManager/RewardHintSpawner.h"

#include "Ui/HintManager/HintManager.h"

namespace Ui::HintManager
{
LevelRewardsHintView* RewardHintSpawner::SpawnHint(Engine::Transform& parent,
                                                   const Hollin::Economy::ProductList& rewards)
{
    auto* hint = HintManager::SpawnHint<LevelRewardsHintView>(_prefab, parent, _spawner.get());
    if (hint != nullptr)
    {
        hint->Show(rewards);
    }
    return hint;
}
} // namespace Ui::HintManager
