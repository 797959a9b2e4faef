/*
 * Either points the spawner this container can resolve at this container, or binds a new one
 * through the plain installer.
 */
#include "Hollin/Services/ObjectSpawnerMonoInstaller.h"

#include "Hollin/Services/ObjectSpawner.h"
#include "Hollin/Services/ObjectSpawnerInstaller.h"

namespace Hollin::Services
{
void ObjectSpawnerMonoInstaller::InstallBindings(Engine::DI::Container& container)
{
    if (_overrideOtherSpawner)
    {
        container.Resolve<IObjectSpawner>()->OverrideContainer(container.shared_from_this());
        // Nothing is bound here, so requests keep reaching the redirected spawner.
        return;
    }
    ObjectSpawnerInstaller().InstallBindings(container);
}
} // namespace Hollin::Services
