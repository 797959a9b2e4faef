#pragma once

#include "engine/DI/MonoInstaller.h"

namespace Core::ActionStage
{
// Scene installer of the "Gameplay" scene: the services the fight's units, towers and projectiles are injected
// with (their spawns through the scene's object spawner, their sounds through the game's audio service).
class FightInstaller : public Engine::DI::MonoInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Core::ActionStage
