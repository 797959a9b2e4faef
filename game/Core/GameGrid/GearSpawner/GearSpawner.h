#pragma once

#include "engine/Scenes/ObjectTemplate.h"

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Meta/BaseStats.h"
#include "Meta/GearShopSlotStats.h"
#include "Meta/GearsMeta.h"
#include "Progress/ITalentsProgress.h"
#include "engine/Events/Event.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Meta/GearConfig.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Meta
{
class GearShopSlot;
} // namespace Meta

namespace Core::GameGrid
{
class GearItem;
class GearsSortingRoot;
class GridItem;

// The gear offer below the board, refilled at every Prepare, and the level's main gear with its drive.
class GearSpawner : public Engine::DI::Injectable<GearSpawner>,
                    public GameLoop::ILevelStartListener,
                    public GameLoop::IStageStartListener,
                    public GameLoop::ILevelEndListener
{
public:
    static constexpr int kOrder = 50;
    // The driven side cell of each step, in turn.
    static constexpr std::array<Engine::Vector2Int, 4> DirectionsLoop{
        Engine::Vector2Int(0, 1), Engine::Vector2Int(-1, 0), Engine::Vector2Int(0, -1), Engine::Vector2Int(1, 0)};

    // Every offered gear, right after it joined the row.
    Engine::Event<GearItem&> Spawned;

    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner, std::shared_ptr<IGridPlacement> placement,
                   std::shared_ptr<IGameGrid> grid, std::shared_ptr<Meta::GearsMeta> gearsMeta,
                   std::shared_ptr<GearAligner> aligner, std::shared_ptr<Meta::BaseStats> baseStats,
                   std::shared_ptr<Meta::GearShopSlotStats> shopSlots,
                   std::shared_ptr<Progress::ITalentsProgress> talentsProgress);
    void Setup(std::shared_ptr<const Engine::ObjectTemplate> autoRotateGear,
               std::shared_ptr<const Engine::ObjectTemplate> gearTemplate, GearsSortingRoot& sortingRoot,
               float scale = 1.0f);

    [[nodiscard]] int Order() const override { return kOrder; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;
    void OnGameOver(GameLoop::LevelEndResult result) override;

    void Respawn();
    void Respawn(const std::vector<Meta::GearConfig>& configs);
    void SetNextRespawn(std::vector<Meta::GearConfig> gearConfigs) { _nextRespawn = std::move(gearConfigs); }
    // Drops a requested next offer that has not been dealt yet.
    void ClearNextRespawn() { _nextRespawn.reset(); }
    void Take(GridItem& item);
    void ReturnItem(GridItem& item);

    [[nodiscard]] GearItem* MainGear() const { return _autoRotate.Get(); }
    [[nodiscard]] float MainGearStepTime() const;
    [[nodiscard]] GearsSortingRoot& SortingRoot() const { return *_sortingRoot; }
    [[nodiscard]] float GearSpeedMultiplier() const { return _gearSpeedMlp; }
    [[nodiscard]] int RvGearsInWave() const { return _rvGearsInWave; }

    // The slot's draw: a level-1 gear of a reward type the level allows, by the slot's and the gears' weights.
    // None only when the level allows no gear at all.
    [[nodiscard]] std::optional<Meta::GearConfig> SelectRandGearConfig(const Meta::GearShopSlot& slot) const;
    [[nodiscard]] bool TryGenerateLockedGear() const;

private:
    // False (logged) when no cell can hold the main gear: the level then runs without a drive.
    bool PlaceMainGear();
    [[nodiscard]] bool CanHoldMainGear(Engine::Vector2Int coord) const;
    void ApplyTalentMultiplier();
    Engine::Routine DriveLoop();
    GearItem& CreateOfferedGear();

    std::shared_ptr<const Engine::ObjectTemplate> _autoRotateGear;
    float _scale = 1.0f;
    Engine::Ref<GearsSortingRoot> _sortingRoot;
    std::shared_ptr<const Engine::ObjectTemplate> _gearTemplate;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
    std::shared_ptr<IGridPlacement> _placement;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<Meta::GearsMeta> _gearsMeta;
    std::shared_ptr<GearAligner> _aligner;
    std::shared_ptr<Meta::BaseStats> _baseStats;
    std::shared_ptr<Meta::GearShopSlotStats> _shopSlots;
    std::shared_ptr<Progress::ITalentsProgress> _talentsProgress;
    Engine::Ref<GearItem> _autoRotate;
    int _currentDirIndex = 1;
    float _gearSpeedMlp = 1.0f;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
    std::vector<Meta::GearConfig> _allowedGearConfigs;
    int _rvGearsInWave = 0;
    std::shared_ptr<Meta::ILevelWaveSettings> _wave;
    std::optional<std::vector<Meta::GearConfig>> _nextRespawn;
};
} // namespace Core::GameGrid
