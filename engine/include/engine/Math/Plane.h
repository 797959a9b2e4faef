/*
 * Stores a plane with its normal normalised on construction, so point distances come out signed
 * and in world units.
 */
#pragma once

#include "engine/Math/Vector3.h"

namespace Engine
{
// A plane as normal · p + distance = 0.
struct Plane
{
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    constexpr Plane() = default;
    // The distance reads the normal member, already normalised because it is declared first; keep
    // that order.
    Plane(const Vector3& normalValue, const Vector3& point)
        : normal(normalValue.Normalized()), distance(-Vector3::Dot(normal, point))
    {
    }
    Plane(const Vector3& normalValue, float d) : normal(normalValue.Normalized()), distance(d) {}

    [[nodiscard]] float GetDistanceToPoint(const Vector3& point) const
    {
        return Vector3::Dot(normal, point) + distance;
    }
    // A point exactly on the plane gives false.
    [[nodiscard]] bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
};
} // namespace Engine
