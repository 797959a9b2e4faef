/*
 * Converts positions in two steps: from the world to the screen with the target's camera, then
 * from the screen to the root with the root's own. The two canvases may therefore use different
 * cameras, as screen points are the common ground. Rectangles are built from two converted
 * corners.
 */
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Tutorials::Tutorial
{
namespace
{
// Null covers both no canvas above the rectangle and a canvas without an event camera.
const Engine::Camera* EventCameraOf(const Engine::RectTransform& rect)
{
    auto* canvas = rect.GetGameObject().GetComponentInParent<Engine::Canvas>();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

// Takes the corners in either order thanks to the absolute values: (10, 40) and (30, 20) give
// centre (20, 30) and size (20, 20).
OverlayRect FromCorners(Engine::Vector2 a, Engine::Vector2 b)
{
    return {{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}
} // namespace

Engine::Vector2 OverlayPositions::ScreenToRoot(const Engine::RectTransform& root, Engine::Vector2 screenPoint)
{
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, screenPoint, EventCameraOf(root), local);
    return local;
}

Engine::Vector2 OverlayPositions::WorldToRoot(const Engine::RectTransform& root, const Engine::Camera* camera,
                                              const Engine::Vector3& world)
{
    return ScreenToRoot(root, Engine::RectTransformUtility::WorldToScreenPoint(camera, world));
}

OverlayRect OverlayPositions::BoundsToRoot(const Engine::RectTransform& root, const Engine::Camera& camera,
                                           const Engine::Bounds& bounds)
{
    OverlayRect rect = FromCorners(WorldToRoot(root, &camera, bounds.Min()), WorldToRoot(root, &camera, bounds.Max()));
    // Under perspective the midpoint of two projected corners can differ from the projected
    // centre, so the centre is converted by itself.
    rect.Position = WorldToRoot(root, &camera, bounds.center);
    return rect;
}

const Engine::RectTransform* OverlayPositions::RectOf(const Engine::Component& component)
{
    // The pointer form of the cast yields null for a plain transform, which callers must check.
    return dynamic_cast<const Engine::RectTransform*>(&component.GetGameObject().GetTransform());
}

OverlayRect OverlayPositions::UiToRoot(const Engine::RectTransform& root, const Engine::RectTransform& element)
{
    const Engine::Camera* camera = EventCameraOf(element);
    auto corners = element.WorldCorners();
    Engine::Vector2 low = WorldToRoot(root, camera, corners[0]);
    Engine::Vector2 high = WorldToRoot(root, camera, corners[2]);
    return FromCorners(low, high);
}
} // namespace Tutorials::Tutorial
