#include "Hollin/Utils/Grid/2D/UIGrid2D.h"

#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
Engine::Quaternion UIGrid2D::UiRotation()
{
    static const Engine::Quaternion kRotation = Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    return kRotation;
}

std::vector<Grid2DPlacement> UIGrid2D::CalculatePlacement(const Engine::Vector3& position, Engine::Vector2Int gridSize,
                                                          Engine::Vector2 cellSize, Engine::Vector2 centerPivot)
{
    return Grid2D::CalculatePlacement(position, UiRotation(), gridSize, cellSize, centerPivot);
}

std::vector<Grid2DPlacement> UIGrid2D::CalculatePlacement(const Engine::Transform& source, Engine::Vector2Int gridSize,
                                                          Engine::Vector2 cellSize, Engine::Vector2 centerPivot)
{
    return CalculatePlacement(source.Position(), gridSize, cellSize, centerPivot);
}
} // namespace Hollin::Utils
