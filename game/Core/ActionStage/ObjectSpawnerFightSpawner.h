#pragma once

#include <memory>

#include "Core/ActionStage/IFightSpawner.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "engine/DI/Ctor.h"

namespace Core::ActionStage
{
// The fight's spawns through the scene's object spawner, which injects from its own scene container and never from
// one that has been disposed.
class ObjectSpawnerFightSpawner final : public IFightSpawner
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::Services::IObjectSpawner>>;

    explicit ObjectSpawnerFightSpawner(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner)
        : _spawner(std::move(spawner))
    {
    }

    Engine::GameObject& Spawn(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position,
                              Engine::Quaternion rotation) override
    {
        return _spawner->Instantiate<Engine::Transform>(objectTemplate, position, rotation).GetGameObject();
    }

private:
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Core::ActionStage
