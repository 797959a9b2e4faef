/*
 * Applies Grid2D with a fixed rotation that stands the grid in the world's x-y plane. Only the
 * position of a source element is used, not its rotation, so a turned element still gets an
 * upright grid. Draw converts the world-space borders to screen points before drawing them.
 */
#include "Hollin/Utils/Grid/2D/UIGrid2D.h"

#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/DebugDraw.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Hollin::Utils
{
Engine::Quaternion UIGrid2D::UiRotation()
{
    // Built on the first call and reused afterwards.
    static const Engine::Quaternion kRotation = Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    return kRotation;
}

// With cells of 100 by 50, cell (1, 2) lies 100 to the right of cell (0, 0) and 100 above it, all
// at the z of the position.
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

void UIGrid2D::Draw(const Engine::Transform& source, Engine::Vector2Int gridSize, Engine::Vector2 cellSize,
                    Engine::Vector2 centerPivot)
{
    if (!Engine::DebugDraw::IsEnabled())
    {
        return;
    }
    const auto* canvas = source.GetGameObject().GetComponentInParent<Engine::Canvas>(true);
    // Without a canvas above the element the camera is null, the same value the conversion gets
    // for an overlay canvas.
    const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    auto toScreen = [camera](const Engine::Vector3& world)
    {
        const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        return Engine::Vector3(screen.x, screen.y, 0.0f);
    };
    for (const auto& [from, to] :
         Grid2D::CalculateBorders(source.Position(), UiRotation(), gridSize, cellSize, centerPivot))
    {
        Engine::DebugDraw::DrawScreenLine(toScreen(from), toScreen(to), Engine::Color::White());
    }
}
} // namespace Hollin::Utils
