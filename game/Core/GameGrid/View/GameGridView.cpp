/*
 * Builds the board's cell views from the grid's points and rebuilds them on each Init. The old
 * cells are destroyed and forgotten, new ones are spawned, the subclass hook runs, and then the
 * background and the counter are built from this view. Construct has to run before Init, since
 * spawning reads the grid and the spawner.
 */
#include "Core/GameGrid/View/GameGridView.h"

#include "Core/GameGrid/ResourcesCounter/GridResourcesCounter.h"
#include "Core/GameGrid/View/GridBg.h"

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "engine/Core/GameObject.h"

namespace Core::GameGrid
{
void GameGridView::Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> objectSpawner,
                             std::shared_ptr<IGameGrid> grid, std::shared_ptr<IGridPointsManager> pointsManager)
{
    _objectSpawner = std::move(objectSpawner);
    _grid = std::move(grid);
    _pointsManager = std::move(pointsManager);
    _pointsManager->PreviewStateChanged().Add(this, &GameGridView::OnPreviewStateChanged);
}

void GameGridView::SetViews(GridBg* bg, GridResourcesCounter* resourcesCounter)
{
    _bg = bg;
    _resourcesCounter = resourcesCounter;
}

void GameGridView::Init(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    for (const auto& cell : _createdCells)
    {
        // A cell may already have been destroyed elsewhere, in which case its reference yields
        // null.
        if (auto* alive = cell.Get())
        {
            Engine::Object::Destroy(alive->GetGameObject());
        }
    }
    // Dropping the references here means Cells() returns none of the old cells to the views built
    // below.
    _createdCells.clear();
    SpawnCells();
    OnCellsSpawned();
    if (auto* bg = _bg.Get())
    {
        // The background reads Cells(), so it can only be built once spawning is done.
        bg->Init(*this);
    }
    if (auto* counter = _resourcesCounter.Get())
    {
        counter->Init(*this);
    }
}

void GameGridView::SpawnCells()
{
    // Without a template the board has no cells, yet the hook and both views still run.
    if (!_cellTemplate)
    {
        return;
    }
    const auto cellSize = _grid->CellSize();
    for (const auto& point : _grid->Points())
    {
        auto& cell = _objectSpawner->Instantiate<GridCell>(*_cellTemplate, *_cellsRoot);
        cell.GetTransform().SetPosition(point->Position());
        // The grid's y runs along the world's z, so a cell of 1 by 2 gets the scale (1, 1, 2).
        cell.GetTransform().SetLocalScale({cellSize.x, 1.0f, cellSize.y});
        _createdCells.emplace_back(&cell);
        cell.Init(point);
    }
}

std::vector<GridCell*> GameGridView::Cells() const
{
    std::vector<GridCell*> cells;
    for (const auto& cell : _createdCells)
    {
        // Cells destroyed since the last Init are left out, so callers get no null pointers.
        if (auto* alive = cell.Get())
        {
            cells.push_back(alive);
        }
    }
    return cells;
}
} // namespace Core::GameGrid
