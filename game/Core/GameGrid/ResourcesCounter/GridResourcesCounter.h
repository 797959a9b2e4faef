#pragma once

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"

#include <memory>
#include <vector>

#include "Core/GameGrid/GridItems/GearItem/GearRotationSystem.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class GameGridView;
class GridResourceCell;

// The row of rate labels beyond the board's far edge: what the placed gears earn per second of each reward type,
// refreshed at level start and after every drag.
class GridResourcesCounter : public Engine::DI::Injectable<GridResourcesCounter>, public GameLoop::ILevelStartListener
{
public:
    void Construct(std::shared_ptr<IGameGrid> grid, std::shared_ptr<IGridPlacement> gridPlacement,
                   std::shared_ptr<GearSpawner> gearsSpawner, std::shared_ptr<IGridPointsManager> gridPointsManager);
    void Setup(std::vector<GridResourceCell*> cells, float offsetZ);

    [[nodiscard]] int Order() const override { return 999; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

    // Places the row beyond the board's far row and follows the drags.
    void Init(GameGridView& gridView);
    void UpdateUI();
    // The cells of the network's gears that touch the main gear's side cells.
    [[nodiscard]] static int GetMainNeighboursCount(const GearRotationSystem::Network& net,
                                                    const GridPointList& mainNei);
    // The gears the main gear turns when it drives all four side cells at once.
    [[nodiscard]] std::vector<GearItem*> GetFullNetwork() const;

private:
    std::vector<Engine::Ref<GridResourceCell>> _cells;
    float _offsetZ = 0.0f;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<IGridPlacement> _gridPlacement;
    std::shared_ptr<GearSpawner> _gearsSpawner;
    std::shared_ptr<IGridPointsManager> _gridPointsManager;
};
} // namespace Core::GameGrid
