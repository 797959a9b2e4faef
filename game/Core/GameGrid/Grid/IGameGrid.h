#pragma once

#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Core::GameGrid
{
class GridCell;

// The board of the running level as everything else reads it.
class IGameGrid
{
public:
    virtual ~IGameGrid() = default;
    [[nodiscard]] virtual Engine::Vector2Int GridSize() const = 0;
    // x along world x, y along world z.
    [[nodiscard]] virtual Engine::Vector2 CellSize() const = 0;
    [[nodiscard]] virtual Engine::Vector2 Pivot() const = 0;
    [[nodiscard]] virtual Engine::Vector3 WorldSize() const = 0;
    // Row by row; the cell (x, y) is at y * columns + x.
    [[nodiscard]] virtual const GridPointList& Points() const = 0;
    [[nodiscard]] virtual std::vector<GridCell*> Cells() const = 0;
};
} // namespace Core::GameGrid
