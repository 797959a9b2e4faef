/*
 * Holds the state behind one gear's view: its cogs, their placements, the pick collider and the
 * progress towards a reward. Services arrive through Construct, scene pieces through Setup, and
 * Init names the gear it works for. It is also told of stage starts and, through OnRotated, of
 * turning. Other code reads the result through the accessors and hears of reward changes through
 * the two events.
 */
#pragma once

#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scenes/ObjectTemplate.h"

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Hollin/Services/IObjectSpawner.h"

#include <memory>
#include <vector>

#include "Core/GameGrid/GridItems/GearItem/GearPlacement.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class CompositeTileBuilder;
class GearItem;
class GearView;

// Builds a gear's cogs and pick collider, and counts the first cog's turning towards the gear's reward.
class GearViewBuilder : public Engine::DI::Injectable<GearViewBuilder>, public GameLoop::IStageStartListener
{
public:
    Engine::Event<> RewardRequested;
    Engine::Event<> RewardProgressChanged;

    void Construct(std::shared_ptr<IGameGrid> grid, std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                   std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo);
    // tilesBuilder may be left out, so callers of TilesBuilder() must be ready for null.
    void Setup(std::shared_ptr<const Engine::ObjectTemplate> cogTemplate, Engine::BoxCollider* boxCollider,
               Engine::Transform& root, CompositeTileBuilder* tilesBuilder = nullptr);

    void Init(GearItem& parent);
    [[nodiscard]] int Order() const override { return 99999; }
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;
    void ResetProgress();
    void OnRotated(float fraction);

    [[nodiscard]] float RewardProgress() const { return _rewardProgress; }
    // Stores the value as given, with no range check and without raising RewardProgressChanged; a
    // caller that needs listeners told must see to that itself.
    void SetRewardProgress(float progress) { _rewardProgress = progress; }
    // A reference to the live list of raw pointers, which gives the caller no ownership of the
    // cogs.
    [[nodiscard]] const std::vector<GearView*>& Gears() const { return _gears; }
    [[nodiscard]] Engine::BoxCollider* Collider() const { return _boxCollider.Get(); }
    [[nodiscard]] const std::vector<GearPlacement>& Placements() const { return _placements; }
    [[nodiscard]] CompositeTileBuilder* TilesBuilder() const { return _tilesBuilder.Get(); }

private:
    void OnParentStatsUpdated();
    void ShowProgress(float progress) const;

    std::shared_ptr<const Engine::ObjectTemplate> _cogTemplate;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<CompositeTileBuilder> _tilesBuilder;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
    std::shared_ptr<GameLoop::IGameplayStageInfo> _stageInfo;
    float _rewardProgress = 0.0f;
    std::vector<GearView*> _gears;
    std::vector<GearPlacement> _placements;
    Engine::Ref<GearItem> _parent;
};
} // namespace Core::GameGrid
