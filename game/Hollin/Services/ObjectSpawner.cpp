/*
 * Creates template objects with the services of whichever container is current, chosen anew for
 * each creation.
 */
#include "Hollin/Services/ObjectSpawner.h"

namespace Hollin::Services
{
// The returned reference does not keep the container alive, so it is meant for immediate use, not
// for storing. An expired or disposed override falls back to the spawner's own container, and an
// expired own container throws.
Engine::DI::Container& ObjectSpawner::Container()
{
    if (auto sub = _subContainer.lock(); sub && !sub->IsDisposed())
    {
        return *sub;
    }
    auto own = _container.lock();
    if (!own)
    {
        throw std::logic_error("The container of the object spawner is gone");
    }
    return *own;
}

Engine::GameObject& ObjectSpawner::InstantiateSceneObject(const Engine::ObjectTemplate& objectTemplate,
                                                          Engine::Transform* parent)
{
    Engine::TemplateOptions options;
    options.Parent = parent;
    return InstantiateWith(objectTemplate, options);
}

Engine::GameObject& ObjectSpawner::InstantiateWith(const Engine::ObjectTemplate& objectTemplate,
                                                   const Engine::TemplateOptions& options)
{
    return objectTemplate.Instantiate(options, &Container());
}
} // namespace Hollin::Services
