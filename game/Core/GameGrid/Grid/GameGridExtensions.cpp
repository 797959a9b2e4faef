/*
 * Finds cells by scanning the board's point list and comparing coordinates, so the lookups do not
 * depend on how that list is ordered. Results share the board's own GridPoint objects, and
 * changing a returned cell changes the board. Strict and lenient lookups exist side by side:
 * GetPoint throws on a miss, while SelectPoints drops it.
 */
#include "Core/GameGrid/Grid/GameGridExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "Hollin/Utils/Grid/2D/Grid2DPositionExtensions.h"
#include "engine/Log/Log.h"

namespace Core::GameGrid
{
namespace
{
// Compares by identity, not by coordinate.
bool Contains(const GridPointList& list, const GridPoint* point)
{
    return std::any_of(list.begin(), list.end(), [&](const GridPointPtr& p) { return p.get() == point; });
}
} // namespace

GridPointPtr GameGridExtensions::GetPoint(const IGameGrid& grid, Engine::Vector2Int coord)
{
    for (const auto& point : grid.Points())
    {
        if (point->Coord() == coord)
        {
            return point;
        }
    }
    Engine::Log::ErrorF("({}, {})", coord.x, coord.y);
    throw std::out_of_range("No board point at the coordinate");
}

// Keeps the order and duplicates of coords. One missing coordinate throws out of the whole call,
// so no partial list is returned.
GridPointList GameGridExtensions::GetPoints(const IGameGrid& grid, const std::vector<Engine::Vector2Int>& coords)
{
    GridPointList result;
    result.reserve(coords.size());
    for (auto coord : coords)
    {
        result.push_back(GetPoint(grid, coord));
    }
    return result;
}

GridPointList GameGridExtensions::SelectPoints(const GridPointList& availablePoints,
                                               const std::vector<Engine::Vector2Int>& coords)
{
    GridPointList result;
    for (auto coord : coords)
    {
        auto found = std::find_if(availablePoints.begin(), availablePoints.end(),
                                  [&](const GridPointPtr& p) { return p->Coord() == coord; });
        if (found != availablePoints.end())
        {
            result.push_back(*found);
        }
    }
    return result;
}

bool GameGridExtensions::IsOnGrid(const IGameGrid& grid, Engine::Vector2Int coord)
{
    auto size = grid.GridSize();
    return coord.x >= 0 && coord.x < size.x && coord.y >= 0 && coord.y < size.y;
}

// Does not test that the coordinate is on the board: on a 5 by 4 board (4, 2) is an edge, but so
// is (0, 99). Combine it with IsOnGrid for unchecked input.
bool GameGridExtensions::IsOnGridEdge(const IGameGrid& grid, Engine::Vector2Int coord)
{
    auto size = grid.GridSize();
    return coord.x == 0 || coord.y == 0 || coord.x == size.x - 1 || coord.y == size.y - 1;
}

GridPointList GameGridExtensions::GetEdgePoints(const IGameGrid& grid)
{
    GridPointList result;
    for (const auto& point : grid.Points())
    {
        if (IsOnGridEdge(grid, point->Coord()))
        {
            result.push_back(point);
        }
    }
    return result;
}

GridPointList GameGridExtensions::GetNeighbours(const IGameGrid& grid, const GridPoint& point)
{
    GridPointList result;
    // Walking existing cells rather than offsets means positions beyond the border simply yield
    // nothing, with no error from GetPoint.
    for (const auto& other : grid.Points())
    {
        for (auto offset : Hollin::Utils::Grid2DPositionExtensions::kNeighbourCoords)
        {
            if (other->Coord() == point.Coord() + offset)
            {
                result.push_back(other);
                break;
            }
        }
    }
    return result;
}

GridPointList GameGridExtensions::GetNeighbours(const IGameGrid& grid, const GridPointList& points)
{
    GridPointList result;
    for (const auto& point : points)
    {
        for (auto& neighbour : GetNeighbours(grid, *point))
        {
            // Neighbouring cells share neighbours, so without this check a cell between two
            // members of the set would be listed twice.
            if (!Contains(result, neighbour.get()))
            {
                result.push_back(std::move(neighbour));
            }
        }
    }
    return result;
}
} // namespace Core::GameGrid
