/*
 * Turns a pose, a grid size and a cell size into cell centres and border lines on the pose's local
 * x-z plane. The Transform overloads read the world pose and pass it to the ones that compute.
 * Draw takes its lines from CalculateBorders, which starts at the same pivot corner as
 * CalculatePlacement, so the lines enclose the cells. No state is kept between calls.
 */
#include "Hollin/Utils/Grid/2D/Grid2D.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/DebugDraw.h"

namespace Hollin::Utils
{
// Finds the centre of cell (0, 0) in world space, then steps from it by rotated multiples of the
// cell size. For a 4 by 2 grid of 1 by 1 cells with pivot (-0.5, -0.5), the pivot shifts by (-2,
// 0, -1) and half a cell is added, so the first centre is local (-1.5, 0, -0.5) and the last (1.5,
// 0, 0.5).
std::vector<Grid2DPlacement> Grid2D::CalculatePlacement(const Engine::Vector3& worldPosition,
                                                        const Engine::Quaternion& worldRotation,
                                                        Engine::Vector2Int gridSize, Engine::Vector2 cellSize,
                                                        Engine::Vector2 centerPivot)
{
    const Engine::Quaternion& r = worldRotation;
    float gx = static_cast<float>(gridSize.x);
    float gy = static_cast<float>(gridSize.y);
    // The corner is the centre of cell (0, 0).
    Engine::Vector3 corner =
        (r * Engine::Vector3(cellSize.x / 2.0f, 0.0f, cellSize.y / 2.0f) + worldPosition) +
        r * Engine::Vector3(gx * cellSize.x * centerPivot.x, 0.0f, gy * cellSize.y * centerPivot.y);
    std::vector<Grid2DPlacement> placements;
    // A negative size counts as zero here, since the cast to size_t would make it enormous; the
    // loops below then add nothing.
    placements.reserve(static_cast<size_t>(std::max(gridSize.x, 0)) * static_cast<size_t>(std::max(gridSize.y, 0)));
    for (int y = 0; y < gridSize.y; ++y)
    {
        for (int x = 0; x < gridSize.x; ++x)
        {
            Engine::Vector3 local(cellSize.x * static_cast<float>(x), 0.0f, cellSize.y * static_cast<float>(y));
            placements.emplace_back(x, y, r * local + corner);
        }
    }
    return placements;
}

std::vector<Grid2DPlacement> Grid2D::CalculatePlacement(const Engine::Transform& source, Engine::Vector2Int gridSize,
                                                        Engine::Vector2 cellSize, Engine::Vector2 centerPivot)
{
    return CalculatePlacement(source.Position(), source.Rotation(), gridSize, cellSize, centerPivot);
}

// Each line spans the full depth or width of the grid, so neighbouring cells share one line: a 3
// by 2 grid gives 4 + 3 = 7 lines. Negative sizes count as zero, and a 0 by 0 grid still gives two
// lines of zero length at the corner.
std::vector<std::pair<Engine::Vector3, Engine::Vector3>>
Grid2D::CalculateBorders(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                         Engine::Vector2Int gridSize, Engine::Vector2 cellSize, Engine::Vector2 centerPivot)
{
    const int columns = std::max(gridSize.x, 0);
    const int rows = std::max(gridSize.y, 0);
    const float width = cellSize.x * static_cast<float>(columns);
    const float depth = cellSize.y * static_cast<float>(rows);
    const Engine::Vector3 corner =
        position + rotation * Engine::Vector3(width * centerPivot.x, 0.0f, depth * centerPivot.y);
    const Engine::Vector3 forward = rotation * Engine::Vector3(0.0f, 0.0f, depth);
    const Engine::Vector3 right = rotation * Engine::Vector3(width, 0.0f, 0.0f);
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> lines;
    lines.reserve(static_cast<size_t>(columns + rows + 2));
    // The bound is inclusive because the far edge needs its own line.
    for (int x = 0; x <= columns; ++x)
    {
        const Engine::Vector3 start = corner + rotation * Engine::Vector3(cellSize.x * static_cast<float>(x), 0, 0);
        lines.emplace_back(start, start + forward);
    }
    for (int y = 0; y <= rows; ++y)
    {
        const Engine::Vector3 start = corner + rotation * Engine::Vector3(0, 0, cellSize.y * static_cast<float>(y));
        lines.emplace_back(start, start + right);
    }
    return lines;
}

void Grid2D::Draw(const Engine::Transform& source, Engine::Vector2Int gridSize, Engine::Vector2 cellSize,
                  Engine::Vector2 centerPivot)
{
    Draw(source, source.Rotation(), gridSize, cellSize, centerPivot);
}

void Grid2D::Draw(const Engine::Transform& source, const Engine::Quaternion& rotation, Engine::Vector2Int gridSize,
                  Engine::Vector2 cellSize, Engine::Vector2 centerPivot)
{
    // Tested first so that no borders are computed while debug drawing is off.
    if (!Engine::DebugDraw::IsEnabled())
    {
        return;
    }
    const int layer = source.GetGameObject().Layer();
    for (const auto& [from, to] : CalculateBorders(source.Position(), rotation, gridSize, cellSize, centerPivot))
    {
        Engine::DebugDraw::DrawLine(from, to, Engine::Color::White(), 0.0f, layer);
    }
}
} // namespace Hollin::Utils
