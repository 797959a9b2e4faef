#pragma once

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"

namespace Core::GameGrid
{
// Questions about a set of cells.
class GridPointExtensions
{
public:
    // Where an item covering the cells stands: x between the extreme columns, z between the extreme rows, at the
    // height of the lowest row's cell. An empty set gives the origin.
    [[nodiscard]] static Engine::Vector3 GetItemPosition(const GridPointList& points);
    [[nodiscard]] static int GetLockedCount(const GridPointList& points);
    [[nodiscard]] static int GetUnLockedCount(const GridPointList& points);
    [[nodiscard]] static GridPointList GetLocked(const GridPointList& points);
    [[nodiscard]] static GridPointList GetUnLocked(const GridPointList& points);
};
} // namespace Core::GameGrid
