/*
 * Declares static helpers that turn an item's shape, given as local cell offsets, into points on
 * the board. Two uses meet here: a drag asks for the cells around the pointer's hit to show as its
 * preview, and a random search tries one corner cell after another against a list of candidates.
 * The class declares no data, so the grid, the points and the shape come in as arguments.
 */
#pragma once

#include <array>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"

namespace Core::GameGrid
{
class IGameGrid;

// Which board cells an item's shape covers: under the pointer, from a corner cell, and connected groups.
class GridPlacementHelper
{
public:
    // Edge neighbours without the diagonals: cell (2, 3) has (1, 3), (2, 4), (3, 3) and (2, 2).
    static constexpr std::array<Engine::Vector2Int, 4> NeighbourCoords{
        Engine::Vector2Int(-1, 0), Engine::Vector2Int(0, 1), Engine::Vector2Int(1, 0), Engine::Vector2Int(0, -1)};

    [[nodiscard]] static Engine::Vector2Int CalculateMaxSize(const std::vector<Engine::Vector2Int>& coords);
    [[nodiscard]] static Engine::Vector3 GetHitOffset(const IGameGrid& grid, Engine::Vector2Int size);
    [[nodiscard]] static Engine::Vector2Int
    GetClosestValidCoord(const IGameGrid& grid, Engine::Vector2Int leftCornerCoord, Engine::Vector2Int size);
    // Takes no grid, so the result cannot be checked against the board's bounds in here.
    [[nodiscard]] static std::vector<Engine::Vector2Int>
    CalculateCoords(Engine::Vector2Int leftCorner, const std::vector<Engine::Vector2Int>& localCoords);
    // The pointer stands for the centre of the shape's bounding box; the cells come in the shape's order.
    [[nodiscard]] static GridPointList GetPoints(const IGameGrid& grid, const Engine::Vector3& worldPos,
                                                 const std::vector<Engine::Vector2Int>& localCoords);
    [[nodiscard]] static GridPointList GetPoints(const IGameGrid& grid, const GridPoint& leftCornerPoint,
                                                 const std::vector<Engine::Vector2Int>& localCoords);
    // ItemPlacementHelper compares the size of this list with the shape's, so a cell left out
    // makes the list shorter and the corner is rejected.
    [[nodiscard]] static GridPointList SelectPointsForItem(const IGameGrid& grid, const GridPointList& availablePoints,
                                                           const GridPoint& leftCornerPoint,
                                                           const std::vector<Engine::Vector2Int>& itemLocalCoords);
    [[nodiscard]] static GridPointList SelectNeighbors(const GridPoint& point, const GridPointList& other);
    [[nodiscard]] static GridPointList SelectConnected(const GridPointList& all, const GridPointPtr& startPoint,
                                                       int count);
    static bool FindConnected(const GridPointList& all, int count, GridPointList& connected);
    static bool FindConnectedCount(const GridPointList& all, const GridPointList& startPoints, int count,
                                   GridPointList& connected, bool shuffle);
};
} // namespace Core::GameGrid
