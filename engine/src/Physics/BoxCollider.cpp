/*
 * Turns a local centre and size into an oriented world box and answers bounds, closest-point,
 * sphere and ray queries about it. The world box is computed on demand and cached with a pose
 * stamp; a new size, or a newer pose in the transform's hierarchy, makes the next read rebuild it.
 * GetBounds reads that cache, while ClosestPoint and Raycast bring the query into local space
 * instead, where the box is a plain min and max.
 */
#include "engine/Physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Transform.h"
#include "engine/Physics/RaycastHit.h"

namespace Engine
{
namespace
{
float Axis(const Vector3& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 UnitAxis(int i)
{
    return i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward());
}
} // namespace

void BoxCollider::SetSize(const Vector3& size)
{
    // Keeps every size component non-negative: std::clamp in ClosestPoint needs a min that is not
    // above its max.
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    _worldValid = false;
}

void BoxCollider::ComputeWorldBox() const
{
    const Transform& t = GetTransform();
    // Taken before the pose is read, so that a pose stamped later compares as newer in WorldBox
    // and forces a rebuild.
    _worldStamp = Transform::LatestPoseStamp();
    _worldCenter = t.TransformPoint(_center);
    for (int i = 0; i < 3; ++i)
    {
        const Vector3 scaled = t.TransformVector(UnitAxis(i));
        const float length = scaled.Magnitude();
        // A zero scale leaves nothing to normalise, so the axis then comes from TransformDirection
        // and the extent is 0. With a scale of 3 and a size of 2, length is 3 and the half extent
        // is 3 * 2 * 0.5 = 3.
        _worldAxes[i] = length > 0.0f ? scaled / length : t.TransformDirection(UnitAxis(i));
        _worldExtents[i] = length * Axis(_size, i) * 0.5f;
    }
    _worldValid = true;
}

void BoxCollider::WorldBox(Vector3& center, Vector3 (&axes)[3], float (&extents)[3]) const
{
    if (!_worldValid || GetTransform().HierarchyPoseStamp() > _worldStamp)
    {
        ComputeWorldBox();
    }
    center = _worldCenter;
    for (int i = 0; i < 3; ++i)
    {
        axes[i] = _worldAxes[i];
        extents[i] = _worldExtents[i];
    }
}

Bounds BoxCollider::GetBounds() const
{
    Vector3 center;
    Vector3 axes[3];
    float extents[3];
    WorldBox(center, axes, extents);
    Vector3 half;
    for (int i = 0; i < 3; ++i)
    {
        // Each axis adds its reach along world x, y and z. A box with half extents of 1 turned 45
        // degrees about z gets half.x = 0.707 + 0.707 = 1.414.
        half.x += std::fabs(axes[i].x) * extents[i];
        half.y += std::fabs(axes[i].y) * extents[i];
        half.z += std::fabs(axes[i].z) * extents[i];
    }
    return {center, half * 2.0f};
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const
{
    const Transform& t = GetTransform();
    const Vector3 local = t.InverseTransformPoint(point);
    const Vector3 min = _center - _size * 0.5f;
    const Vector3 max = _center + _size * 0.5f;
    // A point inside the box is left as it is by the clamp, so OverlapsSphere then measures a
    // distance of about zero.
    const Vector3 clamped{std::clamp(local.x, min.x, max.x), std::clamp(local.y, min.y, max.y),
                          std::clamp(local.z, min.z, max.z)};
    return t.TransformPoint(clamped);
}

bool BoxCollider::OverlapsSphere(const Vector3& center, float radius) const
{
    return (ClosestPoint(center) - center).SqrMagnitude() <= radius * radius;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    // Work in the box's local space: the affine map keeps the ray parameter, so t stays the world distance.
    const Transform& t = GetTransform();
    const Vector3 origin = t.InverseTransformPoint(ray.origin);
    const Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
    const Vector3 min = _center - _size * 0.5f;
    const Vector3 max = _center + _size * 0.5f;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float o = Axis(origin, i);
        const float d = Axis(direction, i);
        const float lo = Axis(min, i);
        const float hi = Axis(max, i);
        // A ray parallel to this pair of faces never crosses them: it misses when it starts
        // outside the slab, and otherwise the axis sets no limit. Handling it here also keeps the
        // divisions below away from zero.
        if (std::fabs(d) < 1e-12f)
        {
            if (o < lo || o > hi)
            {
                return false;
            }
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        // A ray going up the axis enters through the low face, whose outward normal is negative.
        // Going down, the two values come out swapped: with lo = -1, hi = 1, o = 5 and d = -1, t1
        // = 6 and t2 = 4, so the entry is at 4 and the sign is positive.
        float sign = -1.0f;
        if (t1 > t2)
        {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tMin)
        {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        // The ray has left one slab before it enters another, so it is never inside all three at
        // once.
        if (tMin > tMax)
        {
            return false;
        }
    }
    // Behind the origin, or the origin inside the volume (a flat box has no inside).
    if (tMin < 0.0f || enterAxis < 0 || tMin > maxDistance)
    {
        return false;
    }
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tMin;
    hit.point = ray.GetPoint(tMin);
    hit.normal = t.TransformDirection(UnitAxis(enterAxis) * enterSign).Normalized();
    return true;
}
} // namespace Engine
