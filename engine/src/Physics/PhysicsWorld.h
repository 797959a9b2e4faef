#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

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
    std::vector<Collider*> _colliders;
    std::set<std::pair<uint64_t, uint64_t>> _overlapping;
    uint64_t _nextId = 1;
};
} // namespace Engine
