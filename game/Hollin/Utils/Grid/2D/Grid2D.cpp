#include "Hollin/Utils/Grid/2D/Grid2D.h"

#include <algorithm>

#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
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
} // namespace Hollin::Utils
