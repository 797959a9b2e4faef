#pragma once

#include <utility>
#include <vector>

#include "Hollin/Utils/Grid/2D/Grid2DPlacement.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Transform;
}

namespace Hollin::Utils
{
// Lays a rectangle of equal cells onto the local x-z plane of a pose.
class Grid2D
{
public:
    // One placement per cell, row by row (y outside, x inside). centerPivot places the grid's corner relative
    // to the position as a fraction of the grid's extent: (-0.5, -0.5) centres it.
    [[nodiscard]] static std::vector<Grid2DPlacement>
    CalculatePlacement(const Engine::Vector3& worldPosition, const Engine::Quaternion& worldRotation,
                       Engine::Vector2Int gridSize, Engine::Vector2 cellSize, Engine::Vector2 centerPivot);
    // The same on the world position and rotation of source.
    [[nodiscard]] static std::vector<Grid2DPlacement> CalculatePlacement(const Engine::Transform& source,
                                                                         Engine::Vector2Int gridSize,
                                                                         Engine::Vector2 cellSize,
                                                                         Engine::Vector2 centerPivot);

    // The cell borders: gridSize.x + 1 lines along the grid's forward (local z), then gridSize.y + 1 along its
    // right (local x), from the corner the pivot gives.
    [[nodiscard]] static std::vector<std::pair<Engine::Vector3, Engine::Vector3>>
    CalculateBorders(const Engine::Vector3& position, const Engine::Quaternion& rotation, Engine::Vector2Int gridSize,
                     Engine::Vector2 cellSize, Engine::Vector2 centerPivot);
    // Draws the borders as developer lines over the frame (dev builds with debug drawing on); changes nothing.
    static void Draw(const Engine::Transform& source, Engine::Vector2Int gridSize, Engine::Vector2 cellSize,
                     Engine::Vector2 centerPivot);
    // The same with rotation in place of the object's own.
    static void Draw(const Engine::Transform& source, const Engine::Quaternion& rotation, Engine::Vector2Int gridSize,
                     Engine::Vector2 cellSize, Engine::Vector2 centerPivot);
};
} // namespace Hollin::Utils
