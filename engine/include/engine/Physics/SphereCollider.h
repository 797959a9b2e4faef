#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Physics/Collider.h"

namespace Engine
{
// A sphere in its object's local space; the radius scales with the largest axis of the object's world scale.
class SphereCollider : public Collider
{
public:
    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0.0f ? 0.0f : radius; }

    [[nodiscard]] Vector3 WorldCenter() const;
    [[nodiscard]] float WorldRadius() const;
    [[nodiscard]] Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    [[nodiscard]] bool OverlapsSphere(const Vector3& center, float radius) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};
} // namespace Engine
