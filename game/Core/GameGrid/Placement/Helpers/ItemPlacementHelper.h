#pragma once

#include <memory>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "engine/DI/Ctor.h"

namespace Core::GameGrid
{
class IGameGrid;
class IGridPointsManager;

// Finds a free, unlocked place for a shape among shuffled cells.
class ItemPlacementHelper
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IGameGrid>, std::shared_ptr<IGridPointsManager>>;

    ItemPlacementHelper(std::shared_ptr<IGameGrid> grid, std::shared_ptr<IGridPointsManager> pointsManager)
        : _grid(std::move(grid)), _pointsManager(std::move(pointsManager))
    {
    }

    // Tries the unlocked cells from the last one back as the shape's corner; points holds the last list tried.
    bool FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& localCoords,
                                  const GridPointList& shuffledPointsList, GridPointList& points) const;
    [[nodiscard]] static bool IsPointsValid(const GridPointList& points,
                                            const std::vector<Engine::Vector2Int>& localCoords)
    {
        return points.size() == localCoords.size();
    }
    [[nodiscard]] static bool IsPointsOverlapDividers(const GridPointList& /*points*/) { return false; }

private:
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<IGridPointsManager> _pointsManager;
};
} // namespace Core::GameGrid
