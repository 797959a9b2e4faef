#pragma once

#include <cstdint>

#include "engine/Math/Vector3.h"
#include "engine/Physics/Collider.h"

namespace Engine
{
// A box in its object's local space (centre and size), turned and scaled with the object. A size of zero along
// an axis makes a flat rectangle that rays still hit.
class BoxCollider : public Collider
{
public:
    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center)
    {
        _center = center;
        _worldValid = false;
    }
    [[nodiscard]] Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size);

    [[nodiscard]] Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    [[nodiscard]] bool OverlapsSphere(const Vector3& center, float radius) const override;
    // The box in world space: centre, unit axes and the half size along each. Kept until the box or a transform
    // from its object's up to the root changes.
    void WorldBox(Vector3& center, Vector3 (&axes)[3], float (&extents)[3]) const;
    // The point of the box nearest to a world point.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;

private:
    void ComputeWorldBox() const;

    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
    mutable Vector3 _worldCenter;
    mutable Vector3 _worldAxes[3];
    mutable float _worldExtents[3] = {};
    mutable uint64_t _worldStamp = 0;
    mutable bool _worldValid = false;
};
} // namespace Engine
