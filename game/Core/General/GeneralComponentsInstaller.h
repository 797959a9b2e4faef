#pragma once

#include "Core/GameGrid/GearSpawner.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::General
{
// Scene installer of the "Gameplay" scene: puts the board's level objects into the scene's container.
class GeneralComponentsInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetGearSpawner(GameGrid::GearSpawner* gearSpawner) { _gearSpawner = gearSpawner; }

    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<GameGrid::GearSpawner> _gearSpawner;
};
} // namespace Core::General
