#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math/Bounds.h"

namespace Engine
{
class Collider;

// The running runtime's enabled colliders and the trigger pairs that overlapped at the last fixed step.
class PhysicsWorld
{
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    [[nodiscard]] const std::vector<Collider*>& Colliders() const { return _colliders; }
    // Each fixed step: find the pairs with a trigger that overlap now, and report the ones that began or ended.
    void OnPhase();

private:
    // Two registration ids, the smaller first.
    using Pair = std::pair<uint64_t, uint64_t>;

    [[nodiscard]] Collider* ById(uint64_t id) const;

    std::vector<Collider*> _colliders;
    // The overlapping pairs, sorted.
    std::vector<Pair> _overlapping;
    uint64_t _nextId = 1;
    // Kept between steps so that a step allocates nothing.
    std::vector<Bounds> _bounds;
    std::vector<size_t> _triggers;
    std::vector<Pair> _now;
};
} // namespace Engine
