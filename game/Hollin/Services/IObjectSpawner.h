/*
 * Offers typed ways to create objects from templates or plain classes with injected services. The
 * typed template overloads differ only in the options they fill in: they all go through
 * InstantiateWith and then look up the requested component on the new object. Injection and plain
 * classes go straight to Container(). An implementation supplies those two hooks, the untyped
 * scene-object call and the container override.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Services
{
// Instantiates object templates and plain classes with the services of the container it serves.
class IObjectSpawner
{
public:
    virtual ~IObjectSpawner() = default;

    template <class T> T& Instantiate(const Engine::ObjectTemplate& objectTemplate)
    {
        // Default options, so neither a parent nor a placement is requested.
        return ComponentOf<T>(InstantiateWith(objectTemplate, {}));
    }
    template <class T> T& Instantiate(const Engine::ObjectTemplate& objectTemplate, Engine::Transform& parent)
    {
        Engine::TemplateOptions options;
        options.Parent = &parent;
        return ComponentOf<T>(InstantiateWith(objectTemplate, options));
    }
    // Returns the object itself, so unlike the typed overloads it does not demand a particular
    // component.
    virtual Engine::GameObject& InstantiateSceneObject(const Engine::ObjectTemplate& objectTemplate,
                                                       Engine::Transform* parent) = 0;
    template <class T>
    T& Instantiate(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position, Engine::Quaternion rotation)
    {
        Engine::TemplateOptions options;
        options.Position = position;
        options.Rotation = rotation;
        return ComponentOf<T>(InstantiateWith(objectTemplate, options));
    }
    template <class T>
    T& Instantiate(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position, Engine::Quaternion rotation,
                   Engine::Transform& parent)
    {
        Engine::TemplateOptions options;
        options.Parent = &parent;
        options.Position = position;
        options.Rotation = rotation;
        return ComponentOf<T>(InstantiateWith(objectTemplate, options));
    }
    template <class T> void Inject(T& target) { Container().Inject(target); }
    virtual void OverrideContainer(const std::shared_ptr<Engine::DI::Container>& container) = 0;
    // A plain object of class T, made by the container with the given extra constructor arguments.
    template <class T, class... Args>
    requires(!std::is_base_of_v<Engine::Component, T>) std::shared_ptr<T> Instantiate(Args&&... args)
    {
        // The constraint above leaves component types to the template overloads, which create them
        // as part of a game object.
        return Container().Instantiate<T>(std::forward<Args>(args)...);
    }

protected:
    // Asked again on each injection or plain creation, so an implementation can change its answer
    // between calls.
    [[nodiscard]] virtual Engine::DI::Container& Container() = 0;
    virtual Engine::GameObject& InstantiateWith(const Engine::ObjectTemplate& objectTemplate,
                                                const Engine::TemplateOptions& options) = 0;

private:
    // T must be found on the object the template returns. A missing one throws with the object's
    // name and the type, which lets the callers hand out a reference instead of a pointer to
    // check.
    template <class T> static T& ComponentOf(Engine::GameObject& object)
    {
        auto* component = object.GetComponent<T>();
        if (component == nullptr)
        {
            throw std::logic_error("Template " + object.Name() + " has no " + Engine::DI::TypeName<T>());
        }
        return *component;
    }
};
} // namespace Hollin::Services
