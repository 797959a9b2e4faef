/*
 * Creates an object from a name and a builder function. The object is built detached, injected and
 * posed, and only then joins a parent or a scene, so it is complete when it arrives there.
 */
#include "engine/Scenes/ObjectTemplate.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"

namespace Engine
{
ObjectTemplate::ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder))
{
}

ObjectTemplate::ObjectTemplate(std::string name, Builder builder, RootMaker makeRoot)
    : _name(std::move(name)), _builder(std::move(builder)), _makeRoot(makeRoot)
{
}

std::shared_ptr<GameObject> ObjectTemplate::BuildDetached() const
{
    // Without a root maker the root is a plain detached object.
    auto root = _makeRoot != nullptr ? _makeRoot(_name) : GameObject::CreateDetached(_name);
    if (_builder)
    {
        _builder(*root);
    }
    return root;
}

GameObject& ObjectTemplate::Instantiate(const TemplateOptions& options, DI::Container* container) const
{
    auto root = BuildDetached();
    if (container)
    {
        container->InjectGameObject(*root);
    }
    Transform& transform = root->GetTransform();
    // While the object has no parent, its local pose is also its world pose. The flag tells
    // SetParent that a world pose was asked for; with neither value set, the builder's own local
    // pose is used.
    const bool worldPose = options.Position.has_value() || options.Rotation.has_value();
    if (options.Position)
    {
        transform.SetLocalPosition(*options.Position);
    }
    if (options.Rotation)
    {
        transform.SetLocalRotation(*options.Rotation);
    }
    // A parent takes precedence, and the target scene is then ignored.
    if (options.Parent)
    {
        root->SetParent(&options.Parent->GetGameObject(), worldPose);
    }
    else
    {
        Scene* scene = options.TargetScene;
        // Falls back to the active scene, and throws if there is none.
        if (!scene)
        {
            scene = Runtime::Instance().ActiveScene();
        }
        if (!scene)
        {
            throw std::logic_error("There is no scene to instantiate " + _name + " into.");
        }
        root->MoveToScene(*scene);
    }
    return *root;
}
} // namespace Engine
