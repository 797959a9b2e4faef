#pragma once

#include <cmath>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// A camera's world-to-screen projection with its pose, extents and pixel rect read once, for projecting the many
// points of one frame. It is the camera's own WorldToScreenPoint, so every point comes out the same.
struct CameraProjection
{
    Quaternion InverseRotation;
    Vector3 Position;
    Vector2 HalfExtents;
    Rect Pixels;
    // The rotation is the identity (a camera of the flat game).
    bool Unrotated = false;

    [[nodiscard]] Vector3 WorldToScreen(const Vector3& world) const
    {
        const Vector3 offset = world - Position;
        // The identity's products are all zeros, so a finite offset comes back as itself up to the sign of its
        // zero parts; the + 0.5f below settles that sign for x and y, and a zero z takes the full product.
        const bool plain = Unrotated && offset.z != 0.0f && std::isfinite(offset.x) && std::isfinite(offset.y) &&
                           std::isfinite(offset.z);
        const Vector3 local = plain ? offset : InverseRotation * offset;
        const Vector3 viewport{local.x / (2.0f * HalfExtents.x) + 0.5f, local.y / (2.0f * HalfExtents.y) + 0.5f,
                               local.z};
        return {Pixels.x + viewport.x * Pixels.width, Pixels.y + viewport.y * Pixels.height, viewport.z};
    }
};
} // namespace Engine
