#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
// Component lookups and names of scene objects.
class SceneObjectExtensions
{
public:
    // The object's component of type T, or a newly added one.
    template <class T> static T& GetOrAddComponent(Engine::GameObject& object) { return object.GetOrAddComponent<T>(); }
    // Any component type; components are all alike here, so this is GetOrAddComponent.
    template <class T> static T& GetOrAddComponentC(Engine::GameObject& object)
    {
        return object.GetOrAddComponent<T>();
    }
    template <class T> static T& GetOrAddComponent(Engine::Component& component)
    {
        return component.GetGameObject().GetOrAddComponent<T>();
    }

    // The first TComponent on the object or its nearest ancestor (the engine's upward search).
    template <class TComponent>
    static bool TryGetComponentInParent(const Engine::GameObject& object, TComponent*& component)
    {
        component = object.GetComponentInParent<TComponent>();
        return component != nullptr;
    }
    template <class TComponent>
    static bool TryGetComponentInParent(const Engine::Transform& transform, TComponent*& component)
    {
        return TryGetComponentInParent(transform.GetGameObject(), component);
    }

    // "/Root/Child/Leaf": every name from the root down, each after a "/".
    [[nodiscard]] static std::string GetPathInHierarchy(const Engine::GameObject& object);
};
} // namespace Hollin::Utils
