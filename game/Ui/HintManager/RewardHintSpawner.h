#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Ui/HintManager/LevelRewardsHintView.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::HintManager
{
// Opens the level-rewards bubble next to a tapped element (the reward buttons of the menu's islands).
class RewardHintSpawner : public Engine::DI::Injectable<RewardHintSpawner>
{
public:
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner) { _spawner = std::move(spawner); }
    // The template's root carries a LevelRewardsHintView.
    void SetPrefab(std::shared_ptr<const Engine::ObjectTemplate> prefab) { _prefab = std::move(prefab); }

    LevelRewardsHintView* SpawnHint(Engine::Transform& parent, const Hollin::Economy::ProductList& rewards);

private:
    std::shared_ptr<const Engine::ObjectTemplate> _prefab;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Ui::HintManager
