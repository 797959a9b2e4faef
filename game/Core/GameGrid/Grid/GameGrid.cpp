/*
 * Builds the board at level start and answers queries about it. Sizes are computed first, then the
 * points manager is reset, the cells are created from the level data, and finally the placement
 * and the view are initialised. Setup has to come first, since cell size and pivot determine every
 * cell position.
 */
#include "Core/GameGrid/Grid/GameGrid.h"

#include <algorithm>

#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "Meta/ILevelConfig.h"
#include "engine/Rendering/DebugDraw.h"

namespace Core::GameGrid
{
void GameGrid::Setup(Engine::Vector2 cellSize, Engine::Vector2 pivot, GameGridPlacement* placement, GameGridView* view)
{
    _cellSize = cellSize;
    _pivot = pivot;
    _placement = placement;
    _view = view;
}

void GameGrid::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    const auto& grid = levelConfig->Grid();
    _gridSize = grid.Size();
    _worldSize = Engine::Vector3(_cellSize.x * static_cast<float>(_gridSize.x), 0.1f,
                                 _cellSize.y * static_cast<float>(_gridSize.y));
    // The manager receives the board with its new sizes, while Points() is replaced only further
    // down.
    _pointsManager->Clear();
    _pointsManager->Init(*this);

    const auto& cells = grid.CustomCellDatas();
    GridPointList points;
    for (const auto& placement :
         Hollin::Utils::Grid2D::CalculatePlacement(GetTransform(), _gridSize, _cellSize, _pivot))
    {
        // A cell the level data leaves out is a locked cell with no flags rather than a crash.
        auto found = std::find_if(cells.begin(), cells.end(),
                                  [&](const Meta::CellData& cell) { return cell.Coord() == placement.Coord(); });
        auto flags = found != cells.end() ? found->Flags() : Meta::CellFlags::None;
        points.push_back(std::make_shared<GridPoint>(placement, flags));
    }
    // The list is swapped in whole before placement and view are initialised, so both can already
    // read the new cells.
    _points = std::move(points);

    if (auto* placementFacade = _placement.Get())
    {
        placementFacade->Init(levelConfig);
    }
    if (auto* view = _view.Get())
    {
        view->Init(levelConfig);
    }
}

std::vector<GridCell*> GameGrid::Cells() const
{
    if (auto* view = _view.Get())
    {
        return view->Cells();
    }
    return {};
}

void GameGrid::LateUpdate()
{
    // The size check skips drawing while the board has no extent.
    if (Engine::DebugDraw::IsEnabled() && _gridSize.x > 0 && _gridSize.y > 0)
    {
        Hollin::Utils::Grid2D::Draw(GetTransform(), _gridSize, _cellSize, _pivot);
    }
}
} // namespace Core::GameGrid
