#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math/Ray.h"
#include "engine/Physics/RaycastHit.h"

namespace Engine
{
class Collider;

// Queries over the running runtime's enabled colliders on active objects. Layer masks hold one bit per object
// layer; triggers are included.
class Physics
{
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    // Every hit along the ray, nearest first (ties in registration order).
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                                            uint32_t layerMask = kDefaultRaycastLayers);
    // The volumes touching or inside the sphere, in registration order.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                              uint32_t layerMask = kAllLayers);
};
} // namespace Engine
