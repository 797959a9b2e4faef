/*
 * Converts points between world, viewport and screen space for an orthographic view. Viewport
 * coordinates run from 0 to 1 across the view, screen coordinates are pixels placed by PixelRect,
 * and z in both is the depth along the camera's local z axis. The transform's rotation and
 * position are used, its scale is not. Longer conversions chain the shorter ones.
 */
#include "engine/Camera/Camera.h"

#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Input/Screen.h"

namespace Engine
{
Rect Camera::PixelRect() const
{
    auto width = static_cast<float>(Screen::Width());
    auto height = static_cast<float>(Screen::Height());
    return {_viewport.x * width, _viewport.y * height, _viewport.width * width, _viewport.height * height};
}

int Camera::PixelWidth() const
{
    // Rounds to the nearest whole pixel, with halves going to the even number in the default
    // rounding mode: 960.5 gives 960.
    return static_cast<int>(std::nearbyint(PixelRect().width));
}

int Camera::PixelHeight() const
{
    return static_cast<int>(std::nearbyint(PixelRect().height));
}

float Camera::Aspect() const
{
    Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

bool Camera::SeesLayer(int layer) const
{
    // The range check comes first, as shifting a 32-bit value by 32 or more is undefined.
    return layer >= 0 && layer < 32 && ((_cullingMask >> static_cast<uint32_t>(layer)) & 1u) != 0;
}

Vector2 Camera::HalfExtents() const
{
    // The orthographic size is half the visible height: a size of 5 at an aspect of 2 gives 10 by
    // 5, a view 20 wide and 10 high.
    return {_orthographicSize * Aspect(), _orthographicSize};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    const Transform& transform = GetTransform();
    Vector3 local = Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
    Vector2 half = HalfExtents();
    // Maps -half to 0 and +half to 1: with half.x at 8, a local x of 4 gives 4 / 16 + 0.5 = 0.75.
    return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const Transform& transform = GetTransform();
    Vector2 half = HalfExtents();
    Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    Rect pixels = PixelRect();
    float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ScreenProjection().WorldToScreen(world);
}

CameraProjection Camera::ScreenProjection() const
{
    const Transform& transform = GetTransform();
    const Quaternion inverse = Quaternion::Inverse(transform.Rotation());
    // Compared exactly, so a camera turned by even a tiny angle counts as rotated.
    const bool unrotated = inverse.x == 0.0f && inverse.y == 0.0f && inverse.z == 0.0f && inverse.w == 1.0f;
    return {inverse, transform.Position(), HalfExtents(), PixelRect(), unrotated};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    // The z passed in is ignored: the ray starts on the near plane. Orthographic rays are
    // parallel, so all of them share the camera's forward direction.
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    return {origin, GetTransform().Forward()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::FrustumPlanes() const
{
    const Transform& transform = GetTransform();
    Quaternion rotation = transform.Rotation();
    Vector3 position = transform.Position();
    Vector2 half = HalfExtents();
    auto plane = [&](const Vector3& localNormal, const Vector3& localPoint)
    { return Plane(rotation * localNormal, position + rotation * localPoint); };
    // Left, right, bottom, top, near, far, each with its normal pointing into the view.
    return {plane({1, 0, 0}, {-half.x, 0, 0}), plane({-1, 0, 0}, {half.x, 0, 0}), plane({0, 1, 0}, {0, -half.y, 0}),
            plane({0, -1, 0}, {0, half.y, 0}), plane({0, 0, 1}, {0, 0, _near}),   plane({0, 0, -1}, {0, 0, _far})};
}
} // namespace Engine
