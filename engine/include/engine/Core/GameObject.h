#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Engine
{
class Scene;
template <class T> class ComponentCast;

// A node of a scene: a name, an active switch, a layer and tag, its transform, its components and its children.
// Roots are held by their scene and children by their parent; a detached tree (made for a template) belongs to
// no scene, and nothing in it is active until it is attached.
class GameObject final : public Object
{
public:
    // Use the factories; the constructor is public only for make_shared.
    GameObject(std::string name, std::shared_ptr<Transform> transform);
    ~GameObject() override;

    // Creates an object at the root of the active scene; its components' creation hooks run as they are added.
    static GameObject& Create(std::string name = "GameObject");
    static GameObject& Create(std::string name, Scene& scene);
    static GameObject& Create(std::string name, Transform& parent);
    // As above with a transform of a derived kind (a rect transform for UI).
    template <class TTransform> static GameObject& CreateWith(std::string name, Transform* parent = nullptr);
    // A tree that belongs to no scene: nothing in it wakes up until it is attached (SetParent or MoveToScene).
    static std::shared_ptr<GameObject> CreateDetached(std::string name = "GameObject");
    template <class TTransform> static std::shared_ptr<GameObject> CreateDetachedWith(std::string name);

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    [[nodiscard]] Ref<GameObject> AsRef() { return Ref<GameObject>(this); }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs the enable or disable hooks of the affected components inside the call.
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return _tag == tag; }

    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] GameObject* Parent() const { return _parent; }
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Children() const { return _children; }
    // Re-parents (nullptr: to the root of its scene). worldPositionStays keeps the world pose.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Moves a root (or a detached tree) to the root of another scene.
    void MoveToScene(Scene& scene);

    // Adds a component; when the object is active its Awake and OnEnable run inside the call.
    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        return AddComponentWith<T>(nullptr, std::forward<Args>(args)...);
    }
    // As AddComponent, calling prepare (injection) before any hook runs.
    template <class T, class... Args> T& AddComponentWith(const std::function<void(T&)>& prepare, Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(component);
        if (prepare)
        {
            prepare(ref);
        }
        WakeComponent(ref);
        return ref;
    }

    template <class T> [[nodiscard]] T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* match = ComponentCast<T>::From(*component))
            {
                return match;
            }
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& component : _components)
        {
            if (auto* match = ComponentCast<T>::From(*component))
            {
                result.push_back(match);
            }
        }
        return result;
    }
    template <class T> T& GetOrAddComponent()
    {
        if (auto* existing = GetComponent<T>())
        {
            return *existing;
        }
        return AddComponent<T>();
    }
    // Depth first, this object first.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitSubtreeInPlace(includeInactive,
                            [&](const GameObject& object)
                            {
                                found = object.GetComponent<T>();
                                return found == nullptr;
                            });
        return found;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        VisitSubtreeInPlace(includeInactive,
                            [&](const GameObject& object)
                            {
                                auto part = object.GetComponents<T>();
                                result.insert(result.end(), part.begin(), part.end());
                                return true;
                            });
        return result;
    }
    // This object, then its parents upwards.
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* object = this; object; object = object->_parent)
        {
            if (!includeInactive && !object->_activeInHierarchy)
            {
                continue;
            }
            if (auto* match = object->GetComponent<T>())
            {
                return match;
            }
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Walks this object and its descendants depth first (parents first) while visit returns true; inactive
    // subtrees are skipped unless includeInactive. Each child list is copied before it is walked, so the visit
    // may add, remove or move objects.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // The same walk over the live child lists, with no copy and no allocation: for visits that only read the
    // tree (adding, removing or moving an object during it is undefined).
    template <class TVisit> bool VisitSubtreeInPlace(bool includeInactive, const TVisit& visit) const
    {
        if (!includeInactive && !_activeInHierarchy)
        {
            return true;
        }
        if (!visit(*this))
        {
            return false;
        }
        for (const auto& child : _children)
        {
            if (!child->VisitSubtreeInPlace(includeInactive, visit))
            {
                return false;
            }
        }
        return true;
    }

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Runtime;
    friend class Scene;
    friend class Transform;

    void Attach(const std::shared_ptr<Component>& component);
    void WakeComponent(Component& component);
    void RemoveComponent(Component& component);
    [[nodiscard]] bool ComputeActiveInHierarchy() const;
    void DetachFromOwner();
    void SetSceneRecursive(Scene* scene);
    static void RefreshActive(GameObject& root);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    static void NotifyTransformOfEnabled(Component& component);
    void CollectSubtree(std::vector<std::shared_ptr<GameObject>>& out);

    // The object a transform belongs to; out of line so that this header needs no complete Transform.
    [[nodiscard]] static GameObject& OwnerOf(Transform& transform);

    std::shared_ptr<Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::shared_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

template <class TTransform> GameObject& GameObject::CreateWith(std::string name, Transform* parent)
{
    auto object = CreateDetachedWith<TTransform>(std::move(name));
    if (parent)
    {
        object->SetParent(&OwnerOf(*parent), false);
    }
    else
    {
        object->SetParent(nullptr, false);
    }
    return *object;
}

template <class TTransform> std::shared_ptr<GameObject> GameObject::CreateDetachedWith(std::string name)
{
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto object = std::make_shared<GameObject>(std::move(name), std::make_shared<TTransform>());
    object->_transform->_gameObject = object.get();
    return object;
}

template <class T> T* Component::GetComponent() const
{
    return GetGameObject().GetComponent<T>();
}

template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return GetGameObject().GetComponentInParent<T>(includeInactive);
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return GetGameObject().GetComponentInChildren<T>(includeInactive);
}
} // namespace Engine
