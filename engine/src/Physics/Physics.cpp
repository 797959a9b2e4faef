/*
 * Answers ray and sphere queries over the whole physics world by asking each registered collider
 * in the chosen layers, one after another. Candidates collects those colliders into a new list,
 * and the three queries differ only in what they keep: the nearest hit, all hits by distance, or
 * the colliders touched.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>

#include "PhysicsWorld.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/RuntimeLocal.h"
#include "engine/Physics/Collider.h"

namespace Engine
{
namespace
{
std::vector<Collider*> Candidates(uint32_t layerMask)
{
    std::vector<Collider*> result;
    if (!Runtime::Current())
    {
        // Without a current runtime there are no candidates, so each query reports nothing rather
        // than failing.
        return result;
    }
    auto* world = RuntimeLocal<PhysicsWorld, FramePhase::FixedStep>::Find();
    if (!world)
    {
        return result;
    }
    for (Collider* collider : world->Colliders())
    {
        const int layer = collider->GetGameObject().Layer();
        // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
        // Layer 3 passes a mask of 8, as 8 >> 3 = 1.
        if (layer >= 0 && layer < 32 && ((layerMask >> static_cast<uint32_t>(layer)) & 1u) != 0)
        {
            result.push_back(collider);
        }
    }
    return result;
}
} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask)
{
    bool found = false;
    for (Collider* collider : Candidates(layerMask))
    {
        RaycastHit candidate;
        // The caller's hit is written only for an accepted candidate and stays untouched on a
        // miss. On equal distances the collider registered earlier wins.
        if (collider->Raycast(ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance))
        {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    for (Collider* collider : Candidates(layerMask))
    {
        RaycastHit candidate;
        if (collider->Raycast(ray, candidate, maxDistance))
        {
            hits.push_back(candidate);
        }
    }
    // Stable, so hits at the same distance keep the order in which their colliders were
    // registered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask)
{
    std::vector<Collider*> result;
    for (Collider* collider : Candidates(layerMask))
    {
        if (collider->OverlapsSphere(center, radius))
        {
            result.push_back(collider);
        }
    }
    return result;
}
} // namespace Engine
