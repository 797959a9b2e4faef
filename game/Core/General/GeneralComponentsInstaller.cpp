/*
 * Binds the scene's gear spawner and optional fight view as existing instances, and GearAligner by
 * type for the container to create.
 */
#include "Core/General/GeneralComponentsInstaller.h"

#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "engine/DI/Container.h"
#include "engine/DI/ResolveError.h"

namespace Core::General
{
void GeneralComponentsInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto* gearSpawner = _gearSpawner.Get();
    // The spawner is required, and the check comes before the first Bind, so a failed call has
    // bound nothing.
    if (!gearSpawner)
    {
        throw Engine::DI::ResolveError("GeneralComponentsInstaller has no GearSpawner set");
    }
    container.Bind<GameGrid::GearSpawner>().FromInstance(*gearSpawner);
    if (auto* fightView = _fightView.Get())
    {
        container.Bind<ActionStage::FightView>().FromInstance(*fightView);
    }
    container.Bind<GameGrid::GearAligner>();
}
} // namespace Core::General
