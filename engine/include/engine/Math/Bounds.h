#pragma once

#include "engine/Math/Vector3.h"

namespace Engine
{
// An axis-aligned box from its centre and extents (half sizes).
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(const Vector3& centerValue, const Vector3& size) : center(centerValue), extents(size * 0.5f) {}

    [[nodiscard]] Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box to hold the point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    [[nodiscard]] bool Contains(const Vector3& point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;
    [[nodiscard]] float SqrDistance(const Vector3& point) const;
};
} // namespace Engine
