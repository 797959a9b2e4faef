#pragma once

#include <vector>

#include "Core/GameGrid/Grid/IGameGrid.h"

namespace Core::GameGrid
{
// Lookups on the board's cells.
class GameGridExtensions
{
public:
    // The cell at coord; a coordinate off the board logs it as an error and throws std::out_of_range.
    [[nodiscard]] static GridPointPtr GetPoint(const IGameGrid& grid, Engine::Vector2Int coord);
    [[nodiscard]] static GridPointList GetPoints(const IGameGrid& grid, const std::vector<Engine::Vector2Int>& coords);
    // For each coordinate, the first available cell with it; coordinates without one are skipped.
    [[nodiscard]] static GridPointList SelectPoints(const GridPointList& availablePoints,
                                                    const std::vector<Engine::Vector2Int>& coords);
    [[nodiscard]] static bool IsOnGrid(const IGameGrid& grid, Engine::Vector2Int coord);
    [[nodiscard]] static bool IsOnGridEdge(const IGameGrid& grid, Engine::Vector2Int coord);
    [[nodiscard]] static GridPointList GetEdgePoints(const IGameGrid& grid);
    // The side neighbours in board order.
    [[nodiscard]] static GridPointList GetNeighbours(const IGameGrid& grid, const GridPoint& point);
    // The neighbours of every cell, first occurrence kept; cells of the set touching each other are included.
    [[nodiscard]] static GridPointList GetNeighbours(const IGameGrid& grid, const GridPointList& points);
};
} // namespace Core::GameGrid
