/*
 * Treats a collider as a world-space sphere, working out its centre and radius from the transform
 * on each query with nothing cached.
 */
#include "engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Physics/RaycastHit.h"

namespace Engine
{
Vector3 SphereCollider::WorldCenter() const
{
    return GetTransform().TransformPoint(_center);
}

float SphereCollider::WorldRadius() const
{
    const Vector3 s = GetTransform().LossyScale();
    // The largest absolute scale wins, so the shape stays a sphere under uneven or negative scale:
    // a radius of 0.5 with scale (1, -3, 2) becomes 1.5.
    return _radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::GetBounds() const
{
    const float r = WorldRadius();
    return {WorldCenter(), Vector3(r, r, r) * 2.0f};
}

bool SphereCollider::OverlapsSphere(const Vector3& center, float radius) const
{
    const float r = WorldRadius() + radius;
    return (WorldCenter() - center).SqrMagnitude() <= r * r;
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Vector3 center = WorldCenter();
    const float radius = WorldRadius();
    const Vector3 oc = ray.origin - center;
    // Solves t * t + 2 * b * t + c = 0, which holds only for a ray direction of unit length. For a
    // sphere of radius 1 centred 5 ahead, b = -5, c = 24 and the discriminant is 1, so t = 5 - 1 =
    // 4.
    const float b = Vector3::Dot(oc, ray.direction);
    const float c = oc.SqrMagnitude() - radius * radius;
    if (c <= 0.0f)
    {
        return false; // starts inside
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
    {
        return false;
    }
    const float t = -b - std::sqrt(discriminant);
    // The origin is outside here, so a negative t means that the sphere lies behind the ray.
    if (t < 0.0f || t > maxDistance)
    {
        return false;
    }
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - center).Normalized();
    return true;
}
} // namespace Engine
