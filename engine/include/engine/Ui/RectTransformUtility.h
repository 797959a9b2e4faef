#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Camera;
class RectTransform;

// Conversions between screen points and rect transforms. The camera is the canvas's event camera; nullptr means
// screen pixels are world units (overlay canvases), and the point is projected straight onto the rect's plane.
class RectTransformUtility
{
public:
    // The point of the rect's plane under the screen point; false when the view ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // As above, in the rect's local space (origin at its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                           const Camera* camera);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};
} // namespace Engine
