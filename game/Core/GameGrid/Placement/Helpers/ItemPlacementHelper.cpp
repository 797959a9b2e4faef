/*
 * Searches for a free place by trying unlocked cells as corners and counting how many of the
 * shape's cells survive the filters.
 */
#include "Core/GameGrid/Placement/Helpers/ItemPlacementHelper.h"

#include "Core/GameGrid/Grid/GridPointExtensions.h"
#include "Core/GameGrid/Placement/Helpers/GridPlacementHelper.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"

namespace Core::GameGrid
{
bool ItemPlacementHelper::FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& localCoords,
                                                   const GridPointList& shuffledPointsList, GridPointList& points) const
{
    auto candidates = GridPointExtensions::GetUnLocked(shuffledPointsList);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
    {
        points = GridPlacementHelper::SelectPointsForItem(*_grid, candidates, **it, localCoords);
        // Busy cells drop out here. A shape of three cells with one of them busy keeps two points,
        // 2 != 3, and the search moves on to the next corner.
        std::erase_if(points,
                      [&](const GridPointPtr& point)
                      {
                          ItemOnGridInfo info;
                          return point->IsLocked() || _pointsManager->IsBusy(*point, info);
                      });
        if (IsPointsValid(points, localCoords))
        {
            return true;
        }
    }
    return false;
}
} // namespace Core::GameGrid
