#pragma once

#include "engine/Math/Vector3.h"

namespace Engine
{
class Collider;

// Where a ray met a volume.
struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    // Outward surface normal at the point (world space).
    Vector3 normal;
    float distance = 0.0f;
};
} // namespace Engine
