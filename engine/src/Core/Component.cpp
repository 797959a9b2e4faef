/*
 * Links a component to its owning GameObject and handles its enabling, routines and destruction.
 * The owner is a raw pointer that can be null. _enabled is the requested state, while
 * _enabledNotified says that the enable step has run; disabling and starting routines go by the
 * latter.
 */
#include "engine/Core/Component.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Routines/RoutineState.h"

namespace Engine
{
namespace
{
// Name returns a reference, so a component without an owner needs a string that outlives the call.
const std::string kNoName;

// Holds the owner as well as the component, since the component's own pointer to it does not keep
// it alive.
struct ComponentKeepAlive
{
    std::shared_ptr<const Object> Self;
    std::shared_ptr<const Object> Owner;
};
} // namespace

Component::~Component() = default;

uint32_t Component::FindTypeId() const
{
    static std::unordered_map<std::type_index, uint32_t> ids;
    const auto next = static_cast<uint32_t>(ids.size() + 1);
    // Numbers classes from 1 in the order they are first seen; a known class keeps its number.
    // typeid gives the most derived class only once construction is complete, so this must not run
    // from a constructor.
    _typeId = ids.try_emplace(std::type_index(typeid(*this)), next).first->second;
    return _typeId;
}

GameObject& Component::GetGameObject() const
{
    if (!_gameObject)
    {
        Detail::ReportDeadAccess();
    }
    return *_gameObject;
}

Transform& Component::GetTransform() const
{
    return GetGameObject().GetTransform();
}

const std::string& Component::Name() const
{
    return _gameObject ? _gameObject->Name() : kNoName;
}

void Component::SetName(std::string name)
{
    if (_gameObject)
    {
        _gameObject->SetName(std::move(name));
    }
}

std::shared_ptr<const void> Component::AcquireKeepAlive() const
{
    auto self = weak_from_this().lock();
    if (!self)
    {
        return nullptr;
    }
    auto keep = std::make_shared<ComponentKeepAlive>();
    keep->Self = self;
    if (_gameObject)
    {
        keep->Owner = _gameObject->weak_from_this().lock();
    }
    return keep;
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
    {
        return;
    }
    _enabled = enabled;
    if (!_gameObject || _destroyed)
    {
        return;
    }
    if (enabled)
    {
        _gameObject->WakeComponent(*this);
    }
    else if (_enabledNotified)
    {
        // Runs only if the enable step took place, so OnDisable is not called without an earlier
        // OnEnable.
        GameObject::DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!routine.IsValid())
    {
        return {};
    }
    // The flag is set just before OnEnable and cleared just before OnDisable, so a routine can be
    // started from the first hook but not from the second.
    if (!_enabledNotified || _destroyed)
    {
        Log::ErrorF("Routine couldn't be started because the object '{}' is inactive!", Name());
        return {};
    }
    auto state = Runtime::Instance().AddRoutine(*this, std::move(routine));
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    auto state = handle.State().lock();
    // A handle to another component's routine is ignored.
    if (state && state->Host() == this)
    {
        state->Stop();
    }
}

void Component::StopAllRoutines()
{
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines)
    {
        if (auto state = weak.lock())
        {
            state->Stop();
        }
    }
}

void Component::DestroyNow()
{
    if (_destroyed)
    {
        return;
    }
    if (ComponentCast<Transform>::Is(*this))
    {
        Log::Error("Destroying a transform is not allowed; destroy its object instead.");
        return;
    }
    // The owner's list may hold the last shared pointer, and RemoveComponent drops it while this
    // method is still running.
    auto self = shared_from_this();
    if (_enabledNotified)
    {
        GameObject::DisableComponent(*this);
    }
    StopAllRoutines();
    if (_awoken)
    {
        try
        {
            OnDestroy();
        }
        catch (const std::exception& e)
        {
            Log::Exception(e);
        }
    }
    _destroyed = true;
    if (_gameObject)
    {
        _gameObject->RemoveComponent(*this);
    }
}
} // namespace Engine
