/*
 * Decides whether two colliders overlap and ties a collider's enabled state to its registration in
 * the physics world. Overlap picks the test by shape: centre distance for two spheres, the other
 * collider's own sphere query when one is a sphere, separating axes for two boxes, and world
 * bounds for the rest.
 */
#include "engine/Physics/Collider.h"

#include <cmath>

#include "PhysicsWorld.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/FramePhase.h"
#include "engine/Input/RuntimeLocal.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"

namespace Engine
{
using PhysicsWorldLocal = RuntimeLocal<PhysicsWorld, FramePhase::FixedStep>;

namespace
{
// Tries up to 15 axes, 3 from each box and 9 cross products, and stops at the first one that
// separates the boxes.
bool BoxesOverlap(const BoxCollider& a, const BoxCollider& b)
{
    Vector3 ca;
    Vector3 cb;
    Vector3 axesA[3];
    Vector3 axesB[3];
    float extA[3];
    float extB[3];
    a.WorldBox(ca, axesA, extA);
    b.WorldBox(cb, axesB, extB);
    const Vector3 between = cb - ca;
    // Separating axes: the faces of both boxes and the cross products of their edges.
    auto separated = [&](Vector3 axis)
    {
        const float length = axis.Magnitude();
        // Parallel edges have a cross product of about zero, which gives no direction to test, so
        // it must not count as separating.
        if (length < 1e-6f)
        {
            return false;
        }
        axis = axis / length;
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            ra += std::fabs(Vector3::Dot(axesA[i], axis)) * extA[i];
            rb += std::fabs(Vector3::Dot(axesB[i], axis)) * extB[i];
        }
        // ra and rb are the half lengths of the boxes' shadows on the axis. With both at 1,
        // centres 2.5 apart leave a gap, while centres 2 apart touch and count as overlapping.
        return std::fabs(Vector3::Dot(between, axis)) > ra + rb + 1e-6f;
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separated(axesA[i]) || separated(axesB[i]))
        {
            return false;
        }
    }
    for (const auto& axisA : axesA)
    {
        for (const auto& axisB : axesB)
        {
            if (separated(Vector3::Cross(axisA, axisB)))
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

bool Collider::Overlap(const Collider& a, const Collider& b)
{
    const auto* sphereA = ComponentCast<SphereCollider>::From(a);
    const auto* sphereB = ComponentCast<SphereCollider>::From(b);
    if (sphereA && sphereB)
    {
        const float r = sphereA->WorldRadius() + sphereB->WorldRadius();
        return (sphereA->WorldCenter() - sphereB->WorldCenter()).SqrMagnitude() <= r * r;
    }
    if (sphereA)
    {
        return b.OverlapsSphere(sphereA->WorldCenter(), sphereA->WorldRadius());
    }
    if (sphereB)
    {
        return a.OverlapsSphere(sphereB->WorldCenter(), sphereB->WorldRadius());
    }
    const auto* boxA = ComponentCast<BoxCollider>::From(a);
    const auto* boxB = ComponentCast<BoxCollider>::From(b);
    if (boxA && boxB)
    {
        return BoxesOverlap(*boxA, *boxB);
    }
    return a.GetBounds().Intersects(b.GetBounds());
}

void Collider::OnEnable()
{
    PhysicsWorldLocal::Get().Add(*this);
}

void Collider::OnDisable()
{
    if (auto* world = PhysicsWorldLocal::Find())
    {
        world->Remove(*this);
    }
    // Remove returns at once for an id of 0, so the id may be cleared only after that call.
    // Clearing it here as well covers the case without a world, since Add skips a collider whose
    // id is not 0.
    _physicsId = 0;
}
} // namespace Engine
