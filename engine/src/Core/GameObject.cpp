/*
 * Maintains the object tree and drives the component hooks Awake, OnEnable, OnDisable and
 * OnDestroy. A parent, or the scene for a root, holds the shared pointer to an object, while
 * _parent and _scene are raw pointers back. Changes to the active flag, the parent or the scene
 * end in RefreshActive, which compares the computed active state with the cached one and wakes or
 * disables components where they differ. Hooks can change the tree, so the loops around them work
 * on copies and check the flags again.
 */
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
// Exceptions are logged and go no further, so one failing hook does not keep the other components
// from theirs.
template <class F> void CallHook(F&& hook)
{
    try
    {
        hook();
    }
    catch (const std::exception& e)
    {
        Log::Exception(e);
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}

Scene& DefaultScene()
{
    auto& runtime = Runtime::Instance();
    return runtime.ActiveScene() ? *runtime.ActiveScene() : runtime.PersistentScene();
}
} // namespace

GameObject::GameObject(std::string name, std::shared_ptr<Transform> transform)
    : Object(std::move(name)), _transform(std::move(transform))
{
    _transform->_gameObject = this;
    static_cast<void>(_transform->TypeId());
    // The transform is the first component, so it wakes before the others.
    _components.push_back(_transform);
}

GameObject::~GameObject()
{
    for (auto& component : _components)
    {
        if (component->_gameObject == this)
        {
            // A component can outlive its object through other shared pointers, so its raw pointer
            // back is cleared.
            component->_gameObject = nullptr;
        }
    }
}

GameObject& GameObject::OwnerOf(Transform& transform)
{
    return transform.GetGameObject();
}

GameObject& GameObject::Create(std::string name)
{
    return Create(std::move(name), DefaultScene());
}

GameObject& GameObject::Create(std::string name, Scene& scene)
{
    auto object = CreateDetached(std::move(name));
    object->MoveToScene(scene);
    return *object;
}

GameObject& GameObject::Create(std::string name, Transform& parent)
{
    auto object = CreateDetached(std::move(name));
    // Passing false keeps the local pose, so the new object is placed relative to its parent.
    object->SetParent(&parent.GetGameObject(), false);
    return *object;
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name)
{
    return CreateDetachedWith<Transform>(std::move(name));
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active || _destroyed)
    {
        return;
    }
    _activeSelf = active;
    RefreshActive(*this);
}

bool GameObject::ComputeActiveInHierarchy() const
{
    // Applies to every ancestor in turn: one inactive or dying object on the way up makes
    // everything below it inactive, whatever the flags there say.
    if (_destroying || _destroyed || !_activeSelf)
    {
        return false;
    }
    if (_parent)
    {
        // Computed, not the parent's cached flag: an object created under a child of an object that is being
        // activated (from an OnEnable up the tree) must wake although that child's flag is not updated yet.
        return _parent->ComputeActiveInHierarchy();
    }
    return _scene && _scene->IsLive();
}

void GameObject::CollectSubtree(std::vector<std::shared_ptr<GameObject>>& out)
{
    // Parents come before their children, and the shared pointers keep the objects alive while
    // hooks run.
    out.push_back(std::static_pointer_cast<GameObject>(shared_from_this()));
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children[i]->CollectSubtree(out);
    }
}

void GameObject::EnableComponent(Component& component)
{
    // Set before the hook, so OnEnable can start routines, and a SetEnabled(false) inside it runs
    // the full disable step.
    component._enabledNotified = true;
    if (auto* runtime = Runtime::Current())
    {
        runtime->RegisterEnabled(component);
    }
    CallHook([&] { component.OnEnable(); });
    NotifyTransformOfEnabled(component);
}

void GameObject::DisableComponent(Component& component)
{
    // Cleared before the hook, so a SetEnabled(false) or DestroyNow inside OnDisable does not run
    // the hook a second time.
    component._enabledNotified = false;
    if (auto* runtime = Runtime::Current())
    {
        runtime->UnregisterEnabled(component);
    }
    component.StopAllRoutines();
    CallHook([&] { component.OnDisable(); });
    NotifyTransformOfEnabled(component);
}

void GameObject::NotifyTransformOfEnabled(Component& component)
{
    GameObject* object = component._gameObject;
    // The transform is told about the other components, not about itself.
    if (object != nullptr && object->_transform.get() != &component)
    {
        Transform& transform = *object->_transform;
        CallHook([&] { transform.OnComponentEnabledChanged(component); });
    }
}

void GameObject::RefreshActive(GameObject& root)
{
    std::vector<std::shared_ptr<GameObject>> objects;
    root.CollectSubtree(objects);
    for (auto& object : objects)
    {
        if (object->_destroyed)
        {
            continue;
        }
        // Computed only when the object's turn comes, because hooks of earlier objects may have
        // changed it. If a nested refresh has already handled this object, the states match and it
        // is skipped.
        bool now = object->ComputeActiveInHierarchy();
        if (now == object->_activeInHierarchy)
        {
            continue;
        }
        // Updated before the components are touched: WakeComponent refuses to work while this flag
        // is false.
        object->_activeInHierarchy = now;
        auto components = object->_components;
        for (auto& component : components)
        {
            if (component->_destroyed || component->_gameObject != object.get())
            {
                continue;
            }
            if (now)
            {
                // A hook switched the object off again. The nested refresh has disabled the
                // components woken so far, so the rest must stay asleep.
                if (!object->_activeInHierarchy)
                {
                    break;
                }
                object->WakeComponent(*component);
            }
            else if (component->_enabledNotified)
            {
                DisableComponent(*component);
            }
        }
    }
}

void GameObject::Attach(const std::shared_ptr<Component>& component)
{
    // Attaching runs no hook; Awake waits for WakeComponent.
    component->_gameObject = this;
    // The class is known from the start, so no query has to find it.
    static_cast<void>(component->TypeId());
    _components.push_back(component);
}

void GameObject::WakeComponent(Component& component)
{
    if (!_activeInHierarchy || component._destroyed)
    {
        return;
    }
    // Awake runs once, on the first wake in an active object, even if the component is disabled.
    // The flag is set before the call so that a nested wake does not repeat it.
    if (!component._awoken)
    {
        component._awoken = true;
        CallHook([&] { component.Awake(); });
    }
    // Tested afresh, because Awake may have deactivated the object, disabled or destroyed the
    // component, or already had it enabled.
    if (_activeInHierarchy && component._enabled && !component._enabledNotified && !component._destroyed)
    {
        EnableComponent(component);
    }
}

void GameObject::RemoveComponent(Component& component)
{
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    if (it != _components.end())
    {
        // This can free the component, so a caller that goes on using it must hold a shared
        // pointer.
        _components.erase(it);
    }
}

// Only a root is in its scene's list; a child has a scene too but is held by its parent, so the
// parent is tried first. The entry erased may be the last owner, which is why callers hold a
// shared pointer to the object.
void GameObject::DetachFromOwner()
{
    auto remove = [this](std::vector<std::shared_ptr<GameObject>>& list)
    {
        auto it = std::find_if(list.begin(), list.end(),
                               [this](const std::shared_ptr<GameObject>& o) { return o.get() == this; });
        if (it != list.end())
        {
            list.erase(it);
        }
    };
    if (_parent)
    {
        remove(_parent->_children);
    }
    else if (_scene)
    {
        remove(_scene->_roots);
    }
    _parent = nullptr;
    ++Transform::s_hierarchyVersion;
    _transform->PoseChanged();
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
    {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (_destroyed)
    {
        return;
    }
    // Finding this object among the new parent's ancestors would mean a cycle, and recursions such
    // as ComputeActiveInHierarchy would never end.
    for (GameObject* p = parent; p; p = p->_parent)
    {
        if (p == this)
        {
            Log::Error("An object cannot become a child of itself or of its own children.");
            return;
        }
    }
    // The world pose is read before detaching, because the same local values mean another pose
    // under the new parent.
    Vector3 position = _transform->Position();
    Quaternion rotation = _transform->Rotation();
    Vector3 scale = _transform->LossyScale();
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    // Chosen before the object is detached: the parent's scene, else the object's own, else the
    // default one.
    Scene* targetScene = parent ? parent->_scene : (_scene ? _scene : &DefaultScene());
    DetachFromOwner();
    if (parent)
    {
        parent->_children.push_back(self);
        _parent = parent;
    }
    else
    {
        targetScene->_roots.push_back(self);
    }
    SetSceneRecursive(targetScene);
    if (worldPositionStays)
    {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->_transform->LossyScale() : Vector3::One();
        // Turns world scale into local scale: 6 under a parent of 2 gives 3. A parent scale of 0
        // gives 0 instead of a division by zero.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        _transform->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    _transform->OnParentChanged();
    // The new place can change the active state, for example under an inactive parent.
    RefreshActive(*this);
}

// Makes the object a root of the scene even if it had a parent, and takes its subtree along. No
// world pose is restored, unlike in SetParent.
void GameObject::MoveToScene(Scene& scene)
{
    if (_destroyed)
    {
        return;
    }
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    DetachFromOwner();
    scene._roots.push_back(self);
    SetSceneRecursive(&scene);
    _transform->OnParentChanged();
    RefreshActive(*this);
}

bool GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const
{
    if (!includeInactive && !_activeInHierarchy)
    {
        // True means carry on: an inactive branch is skipped, but its siblings are still visited.
        // False comes only from visit and ends the whole walk.
        return true;
    }
    if (!visit(*this))
    {
        return false;
    }
    // The copy keeps the loop valid if visit adds or removes children.
    auto children = _children;
    for (const auto& child : children)
    {
        if (!child->VisitSubtree(includeInactive, visit))
        {
            return false;
        }
    }
    return true;
}

void GameObject::DestroyNow()
{
    if (_destroyed || _destroying)
    {
        return;
    }
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    std::vector<std::shared_ptr<GameObject>> objects;
    CollectSubtree(objects);
    for (auto& object : objects)
    {
        // Makes ComputeActiveInHierarchy false for the whole subtree, so the refresh below
        // disables it, and turns a DestroyNow from within a hook into a no-op.
        object->_destroying = true;
    }
    // Disable hooks first (the whole tree goes inactive), then destroy hooks, parents before children.
    RefreshActive(*this);
    for (auto& object : objects)
    {
        auto components = object->_components;
        for (auto& component : components)
        {
            if (component->_destroyed)
            {
                continue;
            }
            component->StopAllRoutines();
            if (component->_awoken)
            {
                // OnDestroy goes only to components whose Awake has run.
                CallHook([&] { component->OnDestroy(); });
            }
            component->_destroyed = true;
        }
    }
    for (auto& object : objects)
    {
        // Marked in a separate pass, so while the OnDestroy hooks run none of these objects counts
        // as destroyed yet.
        object->_destroyed = true;
        object->_markedForDestroy = false;
    }
    // Only the top object leaves its owner's list; the rest stay in the lists of their parents.
    // This needs _parent and _scene, so they are cleared afterwards.
    DetachFromOwner();
    for (auto& object : objects)
    {
        object->_scene = nullptr;
        object->_parent = nullptr;
        object->_transform->PoseChanged();
    }
}
} // namespace Engine
