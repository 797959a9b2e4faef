/*
 * Binds the fight's spawner and audio interfaces to their implementations, so that injected
 * classes need to know only the interfaces.
 */
#include "Core/ActionStage/FightInstaller.h"

#include "Core/ActionStage/AudioServiceFightAudio.h"
#include "Core/ActionStage/ObjectSpawnerFightSpawner.h"
#include "engine/DI/Container.h"

namespace Core::ActionStage
{
void FightInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<ObjectSpawnerFightSpawner>().As<IFightSpawner>();
    container.Bind<AudioServiceFightAudio>().As<IFightAudio>();
}
} // namespace Core::ActionStage
