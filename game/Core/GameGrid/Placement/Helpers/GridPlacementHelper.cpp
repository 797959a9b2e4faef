/*
 * Works out which board points a shape covers and finds groups of adjoining points. A shape is a
 * list of cell offsets from its lower corner; the placing methods measure it, shift the corner so
 * that it stays within the board's far edges, and turn the offsets into points. The group search
 * grows outwards from a start point through neighbours until it has the number asked for. Nothing
 * is kept between calls.
 */
#include "Core/GameGrid/Placement/Helpers/GridPlacementHelper.h"

#include <algorithm>

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Hollin/Utils/Array/ListExtensions.h"

namespace Core::GameGrid
{
namespace
{
bool Contains(const GridPointList& list, const GridPoint* point)
{
    // Compares addresses, so two point objects with equal coordinates count as different.
    return std::any_of(list.begin(), list.end(), [&](const GridPointPtr& p) { return p.get() == point; });
}
} // namespace

Engine::Vector2Int GridPlacementHelper::CalculateMaxSize(const std::vector<Engine::Vector2Int>& coords)
{
    Engine::Vector2Int max{0, 0};
    for (auto coord : coords)
    {
        // Offsets start at 0, hence the added 1: (0,0), (1,0), (1,2) measure 2 by 3. Gaps in the
        // shape do not matter, and an empty list measures 0 by 0.
        max.x = std::max(max.x, coord.x + 1);
        max.y = std::max(max.y, coord.y + 1);
    }
    return max;
}

Engine::Vector3 GridPlacementHelper::GetHitOffset(const IGameGrid& grid, Engine::Vector2Int size)
{
    auto cellSize = grid.CellSize();
    // The distance from the centre of the corner cell to the centre of the shape: 3 cells of width
    // 2 give (1.5 - 0.5) * 2 = 2, and a single cell gives 0. Board y runs along world z. The max
    // keeps an empty shape from giving a negative offset.
    return {std::max(static_cast<float>(size.x) * 0.5f - 0.5f, 0.0f) * cellSize.x, 0.0f,
            std::max(static_cast<float>(size.y) * 0.5f - 0.5f, 0.0f) * cellSize.y};
}

Engine::Vector2Int GridPlacementHelper::GetClosestValidCoord(const IGameGrid& grid, Engine::Vector2Int corner,
                                                             Engine::Vector2Int size)
{
    auto gridSize = grid.GridSize();
    // On a board 5 wide, a shape 2 wide at corner 4 would end at 6, so the corner moves back to 3.
    // Only the far edges are corrected, so a shape larger than the board gets a negative corner.
    if (gridSize.x < corner.x + size.x)
    {
        corner.x = gridSize.x - size.x;
    }
    if (gridSize.y < corner.y + size.y)
    {
        corner.y = gridSize.y - size.y;
    }
    return corner;
}

std::vector<Engine::Vector2Int> GridPlacementHelper::CalculateCoords(Engine::Vector2Int leftCorner,
                                                                     const std::vector<Engine::Vector2Int>& localCoords)
{
    std::vector<Engine::Vector2Int> coords;
    coords.reserve(localCoords.size());
    for (auto local : localCoords)
    {
        coords.push_back(leftCorner + local);
    }
    return coords;
}

GridPointList GridPlacementHelper::GetPoints(const IGameGrid& grid, const Engine::Vector3& worldPos,
                                             const std::vector<Engine::Vector2Int>& localCoords)
{
    auto size = CalculateMaxSize(localCoords);
    // The position given is the shape's centre; taking off the offset gives where its corner cell
    // should be, and the nearest point to that becomes the corner.
    auto target = worldPos - GetHitOffset(grid, size);
    auto nearest = Hollin::Utils::ListExtensions::GetClosestSimple(grid.Points(), target,
                                                                   [](const GridPointPtr& p) { return p->Position(); });
    if (!nearest)
    {
        return {};
    }
    auto corner = GetClosestValidCoord(grid, nearest->Coord(), size);
    auto coords = CalculateCoords(corner, localCoords);
    // A shape wider or taller than the board has no place on it: no preview rather than a lookup off the board.
    for (auto coord : coords)
    {
        if (!GameGridExtensions::IsOnGrid(grid, coord))
        {
            return {};
        }
    }
    return GameGridExtensions::GetPoints(grid, coords);
}

GridPointList GridPlacementHelper::GetPoints(const IGameGrid& grid, const GridPoint& leftCornerPoint,
                                             const std::vector<Engine::Vector2Int>& localCoords)
{
    auto corner = GetClosestValidCoord(grid, leftCornerPoint.Coord(), CalculateMaxSize(localCoords));
    return GameGridExtensions::GetPoints(grid, CalculateCoords(corner, localCoords));
}

GridPointList GridPlacementHelper::SelectPointsForItem(const IGameGrid& grid, const GridPointList& availablePoints,
                                                       const GridPoint& leftCornerPoint,
                                                       const std::vector<Engine::Vector2Int>& itemLocalCoords)
{
    // The corner is fitted to the whole board, not to availablePoints, which only limits the
    // points picked afterwards.
    auto corner = GetClosestValidCoord(grid, leftCornerPoint.Coord(), CalculateMaxSize(itemLocalCoords));
    return GameGridExtensions::SelectPoints(availablePoints, CalculateCoords(corner, itemLocalCoords));
}

GridPointList GridPlacementHelper::SelectNeighbors(const GridPoint& point, const GridPointList& other)
{
    GridPointList result;
    for (const auto& candidate : other)
    {
        for (auto offset : NeighbourCoords)
        {
            if (candidate->Coord() == point.Coord() + offset)
            {
                result.push_back(candidate);
                // Adds a candidate once even if several offsets were to match; the result keeps
                // the order of other.
                break;
            }
        }
    }
    return result;
}

GridPointList GridPlacementHelper::SelectConnected(const GridPointList& all, const GridPointPtr& startPoint, int count)
{
    GridPointList result;
    std::vector<GridPointPtr> stack{startPoint};
    // Depth-first growth: stops at count points, or earlier with fewer when the connected region
    // runs out. A count of 0 gives an empty list.
    while (!stack.empty() && static_cast<int>(result.size()) < count)
    {
        auto point = stack.back();
        stack.pop_back();
        // A point can be pushed by several neighbours before it is visited, so it is checked again
        // when popped.
        if (Contains(result, point.get()))
        {
            continue;
        }
        result.push_back(point);
        for (auto& neighbour : SelectNeighbors(*point, all))
        {
            if (!Contains(result, neighbour.get()))
            {
                stack.push_back(std::move(neighbour));
            }
        }
    }
    return result;
}

bool GridPlacementHelper::FindConnected(const GridPointList& all, int count, GridPointList& connected)
{
    // Every point may serve as a start, and the shuffle varies which group is found when several
    // would do.
    return FindConnectedCount(all, all, count, connected, true);
}

bool GridPlacementHelper::FindConnectedCount(const GridPointList& all, const GridPointList& startPoints, int count,
                                             GridPointList& connected, bool shuffle)
{
    auto starts = shuffle ? Hollin::Utils::ListExtensions::Shuffle(startPoints) : startPoints;
    for (const auto& start : starts)
    {
        connected = SelectConnected(all, start, count);
        // A start in too small a region falls short and the next is tried: for a count of 3, a
        // start in an isolated pair yields 2 and is passed over.
        if (static_cast<int>(connected.size()) == count)
        {
            return true;
        }
    }
    // On failure connected still holds the last short attempt, so callers must go by the return
    // value.
    return false;
}
} // namespace Core::GameGrid
