#include "PhysicsWorld.h"

#include <algorithm>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Input/RuntimeLocal.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/ITriggerListener.h"

namespace Engine
{
namespace
{
void Notify(Collider& self, Collider& other, bool enter)
{
    Ref<Collider> selfRef(self);
    Ref<Collider> otherRef(other);
    // Snapshot the listeners: a handler may add or remove components.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : self.GetGameObject().Components())
    {
        if (ComponentCast<ITriggerListener>::Is(*component))
        {
            listeners.emplace_back(component.get());
        }
    }
    for (const auto& ref : listeners)
    {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled() || !otherRef.Get() || !selfRef.Get())
        {
            continue;
        }
        auto* listener = ComponentCast<ITriggerListener>::From(*component);
        if (enter)
        {
            listener->OnTriggerEnter(other);
        }
        else
        {
            listener->OnTriggerExit(other);
        }
    }
}
} // namespace

void PhysicsWorld::Add(Collider& collider)
{
    if (collider._physicsId != 0)
    {
        return;
    }
    collider._physicsId = _nextId++;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    const uint64_t id = collider._physicsId;
    if (id == 0)
    {
        return;
    }
    collider._physicsId = 0;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), &collider), _colliders.end());
    // A volume that goes away leaves its pairs without an exit report, as it is no longer there to report on.
    std::erase_if(_overlapping, [id](const Pair& pair) { return pair.first == id || pair.second == id; });
}

Collider* PhysicsWorld::ById(uint64_t id) const
{
    // Pairs begin and end rarely: a walk is enough.
    auto it = std::find_if(_colliders.rbegin(), _colliders.rend(),
                           [id](const Collider* collider) { return collider->_physicsId == id; });
    return it != _colliders.rend() ? *it : nullptr;
}

void PhysicsWorld::OnPhase()
{
    _triggers.clear();
    for (size_t i = 0; i < _colliders.size(); ++i)
    {
        if (_colliders[i]->IsTrigger())
        {
            _triggers.push_back(i);
        }
    }
    // Nothing moves while the pairs are found: each volume's bounds are taken once.
    _bounds.clear();
    if (!_triggers.empty())
    {
        for (const Collider* collider : _colliders)
        {
            _bounds.push_back(collider->GetBounds());
        }
    }
    _now.clear();
    // Only pairs with a trigger in them report: each trigger is tried against every other volume (a pair of two
    // triggers once, from the earlier one), the earlier-added volume first as in a walk over all pairs.
    for (const size_t trigger : _triggers)
    {
        for (size_t other = 0; other < _colliders.size(); ++other)
        {
            if (other == trigger || (other < trigger && _colliders[other]->IsTrigger()))
            {
                continue;
            }
            const size_t first = std::min(trigger, other);
            const size_t second = std::max(trigger, other);
            Collider* a = _colliders[first];
            Collider* b = _colliders[second];
            if (&a->GetGameObject() == &b->GetGameObject())
            {
                continue;
            }
            if (!_bounds[first].Intersects(_bounds[second]) || !Collider::Overlap(*a, *b))
            {
                continue;
            }
            _now.emplace_back(std::min(a->_physicsId, b->_physicsId), std::max(a->_physicsId, b->_physicsId));
        }
    }
    // Each pair is tried once; sorted they are walked in id order.
    std::sort(_now.begin(), _now.end());
    _now.erase(std::unique(_now.begin(), _now.end()), _now.end());
    if (_now == _overlapping)
    {
        return;
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exited;
    for (const auto& pair : _now)
    {
        if (!std::binary_search(_overlapping.begin(), _overlapping.end(), pair))
        {
            entered.emplace_back(ById(pair.first), ById(pair.second));
        }
    }
    for (const auto& pair : _overlapping)
    {
        if (!std::binary_search(_now.begin(), _now.end(), pair))
        {
            exited.emplace_back(ById(pair.first), ById(pair.second));
        }
    }
    std::swap(_overlapping, _now);
    auto deliver = [](const std::pair<Ref<Collider>, Ref<Collider>>& pair, bool enter)
    {
        Collider* a = pair.first.Get();
        Collider* b = pair.second.Get();
        if (a && b)
        {
            Notify(*a, *b, enter);
        }
        a = pair.first.Get();
        b = pair.second.Get();
        if (a && b)
        {
            Notify(*b, *a, enter);
        }
    };
    for (const auto& pair : exited)
    {
        deliver(pair, false);
    }
    for (const auto& pair : entered)
    {
        deliver(pair, true);
    }
}
} // namespace Engine
