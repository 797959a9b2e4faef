#pragma once

#include <memory>

#include "Core/ActionStage/IFightSpawner.h"
#include "engine/DI/Container.h"

namespace Core::ActionStage
{
// Spawns through a container: the copy is injected before any of its hooks run. Without a container the copy is
// made without services.
class ContainerFightSpawner final : public IFightSpawner
{
public:
    explicit ContainerFightSpawner(std::weak_ptr<Engine::DI::Container> container) : _container(std::move(container)) {}

    Engine::GameObject& Spawn(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position,
                              Engine::Quaternion rotation) override
    {
        Engine::TemplateOptions options;
        options.Position = position;
        options.Rotation = rotation;
        std::shared_ptr<Engine::DI::Container> container = _container.lock();
        return objectTemplate.Instantiate(options, container.get());
    }

private:
    std::weak_ptr<Engine::DI::Container> _container;
};
} // namespace Core::ActionStage
