#include "PhysicsWorld.h"

#include <algorithm>
#include <unordered_map>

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
        if (dynamic_cast<ITriggerListener*>(component.get()) != nullptr)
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
        auto* listener = dynamic_cast<ITriggerListener*>(component);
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
    for (auto it = _overlapping.begin(); it != _overlapping.end();)
    {
        it = (it->first == id || it->second == id) ? _overlapping.erase(it) : std::next(it);
    }
}

void PhysicsWorld::OnPhase()
{
    std::set<std::pair<uint64_t, uint64_t>> now;
    // Only pairs with a trigger in them report: each trigger is tried against every other volume (a pair of two
    // triggers once, from the earlier one), the earlier-added volume first as in a walk over all pairs.
    std::vector<size_t> triggers;
    for (size_t i = 0; i < _colliders.size(); ++i)
    {
        if (_colliders[i]->IsTrigger())
        {
            triggers.push_back(i);
        }
    }
    for (const size_t trigger : triggers)
    {
        for (size_t other = 0; other < _colliders.size(); ++other)
        {
            if (other == trigger || (other < trigger && _colliders[other]->IsTrigger()))
            {
                continue;
            }
            Collider* a = _colliders[std::min(trigger, other)];
            Collider* b = _colliders[std::max(trigger, other)];
            if (&a->GetGameObject() == &b->GetGameObject())
            {
                continue;
            }
            if (!a->GetBounds().Intersects(b->GetBounds()) || !Collider::Overlap(*a, *b))
            {
                continue;
            }
            now.emplace(std::min(a->_physicsId, b->_physicsId), std::max(a->_physicsId, b->_physicsId));
        }
    }
    if (now.empty() && _overlapping.empty())
    {
        return;
    }
    std::unordered_map<uint64_t, Collider*> byId;
    for (Collider* c : _colliders)
    {
        byId[c->_physicsId] = c;
    }
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exited;
    for (const auto& pair : now)
    {
        if (!_overlapping.count(pair))
        {
            entered.emplace_back(byId[pair.first], byId[pair.second]);
        }
    }
    for (const auto& pair : _overlapping)
    {
        if (!now.count(pair))
        {
            exited.emplace_back(byId[pair.first], byId[pair.second]);
        }
    }
    _overlapping = std::move(now);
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
