#pragma once

#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Meta/GearsMeta.h"

#include <memory>

#include "Core/GameGrid/GridItems/GearItem/RotationDirection.h"
#include "Core/GameGrid/GridItems/GridItem/GridItem.h"
#include "Meta/GearConfig.h"
#include "engine/Routines/Routine.h"

namespace Core::GameGrid
{
class GearItemAnimations;
class GearItemView;
class GearRewardView;
class GearView;
class GearViewBuilder;

// A gear on the board or in the offer row: one cog per cell of its shape, a reward label, and the cells through
// which it drives other gears once placed.
class GearItem : public Engine::DI::Injectable<GearItem, GridItem>
{
public:
    // The gear has turned enough to pay its reward once.
    Engine::Event<GearItem&> RewardRequested;

    void Construct(std::shared_ptr<IGridPointsManager> gridPointsManager, std::shared_ptr<IGameGrid> grid,
                   std::shared_ptr<GearAligner> aligner, std::shared_ptr<Meta::GearsMeta> gearsMeta,
                   std::shared_ptr<GamePauser::IGamePauser> gamePauser);
    void Setup(GearViewBuilder& builder, GearRewardView& rewardView, GearItemView* gearItemView,
               GearItemAnimations* animations);

    void Init(const Meta::GearConfig& config, bool isUnlocked);
    [[nodiscard]] const Meta::GearConfig& Config() const { return *_config; }
    [[nodiscard]] bool HasConfig() const { return _config != nullptr; }
    [[nodiscard]] std::string Id() const override { return _config ? _config->Id : std::string(); }
    [[nodiscard]] std::vector<Engine::Vector2Int> GetLocalCoords() const override;
    [[nodiscard]] const GridPointList& Neighbours() const { return _neighbours; }
    void SetNeighbours(GridPointList neighbours) { _neighbours = std::move(neighbours); }
    [[nodiscard]] bool BlockedTutorial() const { return _blockedTutorial; }
    void SetBlockedTutorial(bool blocked) { _blockedTutorial = blocked; }

    [[nodiscard]] const std::vector<GearView*>& Gears() const;
    [[nodiscard]] Engine::BoxCollider* Collider() const;
    [[nodiscard]] GearViewBuilder& Builder() const { return *_builder; }
    [[nodiscard]] int StepsCount() const;
    [[nodiscard]] Engine::Transform* RewardRoot() const;
    [[nodiscard]] const Meta::GameplayRewardData& GetReward() const { return _config->Reward; }

    // The gear table holds this gear's id and form at that level (a merge needs the next one).
    [[nodiscard]] bool HasConfigForLevel(int level) const;

    void HandleGridPlaced(const GridPointList& points) override;
    void SetAsNotPlaced();
    void UpgradeLevel(int lvl) override;
    void OnStatsUpdated() override;
    void SetTaken(bool isTaken) override;

    // One step of the network this gear drives; ends after the pausable wait of one step.
    Engine::Routine StartRotation(RotationDirection dir, float time);
    // Counts only unpaused game time.
    Engine::Routine WaitForSeconds(float time);

protected:
    void Awake() override;

private:
    void OnBuilderRewardRequested() { RewardRequested.Raise(*this); }
    void SetColliderEnabled(bool enabled) const;

    Engine::Ref<GearViewBuilder> _builder;
    Engine::Ref<GearRewardView> _rewardView;
    Engine::Ref<GearItemView> _gearItemView;
    Engine::Ref<GearItemAnimations> _animations;
    std::shared_ptr<IGridPointsManager> _gridPointsManager;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<GearAligner> _aligner;
    std::shared_ptr<Meta::GearsMeta> _gearsMeta;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    std::shared_ptr<const Meta::GearConfig> _config;
    GridPointList _neighbours;
    bool _blockedTutorial = false;
};
} // namespace Core::GameGrid
