#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class GameObject;
class Scene;
class Transform;

namespace DI
{
class Container;
}

// Where a template copy goes.
struct TemplateOptions
{
    // The parent; nullptr puts the copy at the root of Scene (or of the active scene).
    Transform* Parent = nullptr;
    Scene* TargetScene = nullptr;
    // A world pose; without one the copy keeps the template's local pose under its parent.
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
};

// A named builder of an object tree. Each instantiation builds a fresh detached tree, injects it from the container
// given (if any), and only then attaches it, so that every creation hook runs after injection.
class ObjectTemplate
{
public:
    using Builder = std::function<void(GameObject& root)>;
    // Makes the detached root of a copy (a UI template's root carries a RectTransform).
    using RootMaker = std::shared_ptr<GameObject> (*)(std::string name);

    ObjectTemplate(std::string name, Builder builder);
    ObjectTemplate(std::string name, Builder builder, RootMaker makeRoot);

    // A template whose copies have a root with a TTransform (GameObject::CreateDetachedWith).
    template <class TTransform> [[nodiscard]] static ObjectTemplate WithRoot(std::string name, Builder builder)
    {
        return ObjectTemplate(std::move(name), std::move(builder), &GameObject::CreateDetachedWith<TTransform>);
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Builds, injects (when container is not null) and attaches a copy; the copy's root is named after the template.
    GameObject& Instantiate(const TemplateOptions& options = {}, DI::Container* container = nullptr) const;
    // Builds a detached copy without waking it (the caller attaches it).
    [[nodiscard]] std::shared_ptr<GameObject> BuildDetached() const;

private:
    std::string _name;
    Builder _builder;
    RootMaker _makeRoot = nullptr;
};
} // namespace Engine
