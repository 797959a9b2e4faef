/*
 * Binds the spawner under its interface; NonLazy has it created without waiting for a first
 * request.
 */
#include "Hollin/Services/ObjectSpawnerInstaller.h"

#include "Hollin/Services/ObjectSpawner.h"

namespace Hollin::Services
{
void ObjectSpawnerInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<ObjectSpawner>().As<IObjectSpawner>().NonLazy();
}
} // namespace Hollin::Services
