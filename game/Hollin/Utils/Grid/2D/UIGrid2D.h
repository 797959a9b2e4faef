#pragma once

#include <vector>

#include "Hollin/Utils/Grid/2D/Grid2DPlacement.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"

namespace Engine
{
class Transform;
}

namespace Hollin::Utils
{
// The grid laid onto a user-interface plane: grid rows go up the screen.
class UIGrid2D
{
public:
    // -90 degrees about x: the grid's local (x, 0, z) lands on the world's (x, z, 0).
    [[nodiscard]] static Engine::Quaternion UiRotation();

    [[nodiscard]] static std::vector<Grid2DPlacement> CalculatePlacement(const Engine::Vector3& position,
                                                                         Engine::Vector2Int gridSize,
                                                                         Engine::Vector2 cellSize,
                                                                         Engine::Vector2 centerPivot);
    // The same at the world position of a user-interface element.
    [[nodiscard]] static std::vector<Grid2DPlacement> CalculatePlacement(const Engine::Transform& source,
                                                                         Engine::Vector2Int gridSize,
                                                                         Engine::Vector2 cellSize,
                                                                         Engine::Vector2 centerPivot);
    // The cell borders on the element's plane as developer lines in screen pixels, through the camera of the
    // element's canvas (none for an overlay canvas); changes nothing.
    static void Draw(const Engine::Transform& source, Engine::Vector2Int gridSize, Engine::Vector2 cellSize,
                     Engine::Vector2 centerPivot);
};
} // namespace Hollin::Utils
