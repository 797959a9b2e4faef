#pragma once

#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Ray.h"

namespace Engine
{
struct RaycastHit;

// A volume on an object that physics queries and triggers see while it is enabled on an active object. Queries
// filter by the object's layer. A trigger reports enter and exit to ITriggerListener components on both objects
// when another volume starts or stops overlapping it.
class Collider : public Component
{
public:
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // World-space axis-aligned bounds of the volume.
    [[nodiscard]] virtual Bounds GetBounds() const = 0;
    // The ray's hit on this volume within maxDistance. A ray that starts inside the volume does not hit it.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    [[nodiscard]] virtual bool OverlapsSphere(const Vector3& center, float radius) const = 0;
    // Whether two volumes overlap (touching counts).
    [[nodiscard]] static bool Overlap(const Collider& a, const Collider& b);

    // Registration order in the physics world (0 while not registered).
    [[nodiscard]] uint64_t PhysicsId() const { return _physicsId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    uint64_t _physicsId = 0;
};
} // namespace Engine
