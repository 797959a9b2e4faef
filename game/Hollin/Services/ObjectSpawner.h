#pragma once

#include <memory>

#include "Hollin/Services/IObjectSpawner.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Services
{
// Injects from its own container, or from the one a scene redirected it to while that container lives.
class ObjectSpawner : public IObjectSpawner
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Engine::DI::Container>>;

    explicit ObjectSpawner(const std::shared_ptr<Engine::DI::Container>& container) : _container(container) {}

    Engine::GameObject& InstantiateSceneObject(const Engine::ObjectTemplate& objectTemplate,
                                               Engine::Transform* parent) override;
    void OverrideContainer(const std::shared_ptr<Engine::DI::Container>& container) override
    {
        _subContainer = container;
    }

protected:
    // The override while its container lives and is not disposed (a scene container goes with its scene), else
    // the spawner's own.
    [[nodiscard]] Engine::DI::Container& Container() override;
    Engine::GameObject& InstantiateWith(const Engine::ObjectTemplate& objectTemplate,
                                        const Engine::TemplateOptions& options) override;

private:
    // Weak: the spawner lives in the container that holds it.
    std::weak_ptr<Engine::DI::Container> _container;
    std::weak_ptr<Engine::DI::Container> _subContainer;
};
} // namespace Hollin::Services
