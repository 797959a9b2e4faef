#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::ActionStage
{
// Makes the fight's units and projectiles from their templates with the services of the scene.
class IFightSpawner
{
public:
    virtual ~IFightSpawner() = default;
    virtual Engine::GameObject& Spawn(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position,
                                      Engine::Quaternion rotation) = 0;
};
} // namespace Core::ActionStage
