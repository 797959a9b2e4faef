#pragma once

#include "engine/Math/Vector3.h"

namespace Engine
{
// A half-line from an origin along a direction (kept normalised).
struct Ray
{
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(const Vector3& originValue, const Vector3& directionValue)
        : origin(originValue), direction(directionValue.Normalized())
    {
    }

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
} // namespace Engine
