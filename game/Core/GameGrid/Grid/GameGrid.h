/*
 * Declares the board that other code reads through IGameGrid and that is refilled through
 * OnGameStart. Construct and Setup provide the collaborators and the cell geometry; the remaining
 * state is derived from the level configuration.
 */
#pragma once

#include "Core/GameGrid/PointsManager/IGridPointsManager.h"

#include <memory>

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
class GameGridPlacement;
class GameGridView;

// The level's board of cells, rebuilt from the level's board settings at every level start.
class GameGrid : public Engine::DI::Injectable<GameGrid>, public IGameGrid, public GameLoop::ILevelStartListener
{
public:
    void Construct(std::shared_ptr<IGridPointsManager> pointsManager) { _pointsManager = std::move(pointsManager); }
    void Setup(Engine::Vector2 cellSize, Engine::Vector2 pivot, GameGridPlacement* placement, GameGridView* view);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

    [[nodiscard]] Engine::Vector2Int GridSize() const override { return _gridSize; }
    [[nodiscard]] Engine::Vector2 CellSize() const override { return _cellSize; }
    [[nodiscard]] Engine::Vector2 Pivot() const override { return _pivot; }
    [[nodiscard]] Engine::Vector3 WorldSize() const override { return _worldSize; }
    // Returns the member itself, so a kept reference sees the next level's cells, and iterators
    // into it do not survive OnGameStart.
    [[nodiscard]] const GridPointList& Points() const override { return _points; }
    // Asks the view on each call and returns an empty list when there is none.
    [[nodiscard]] std::vector<GridCell*> Cells() const override;

protected:
    // With debug drawing on, the cell borders of the running level.
    void LateUpdate() override;

private:
    Engine::Vector2 _cellSize{1.0f, 1.0f};
    Engine::Vector2Int _gridSize;
    Engine::Vector2 _pivot{-0.5f, -0.5f};
    // Placement and view are optional: each use tests the reference first.
    Engine::Ref<GameGridPlacement> _placement;
    Engine::Ref<GameGridView> _view;
    std::shared_ptr<IGridPointsManager> _pointsManager;
    // Cells are shared, so a pointer held elsewhere keeps an old cell alive after the list is
    // replaced.
    GridPointList _points;
    Engine::Vector3 _worldSize;
};
} // namespace Core::GameGrid
