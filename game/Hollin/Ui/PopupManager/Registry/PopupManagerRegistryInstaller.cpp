/*
 * Binds the registry as NonLazy, so it is made up front and not when something first asks for it.
 */
#include "Hollin/Ui/PopupManager/Registry/PopupManagerRegistryInstaller.h"

#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "engine/DI/Container.h"

namespace Hollin::Ui
{
void PopupManagerRegistryInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<PopupMangerRegistry>().NonLazy();
}
} // namespace Hollin::Ui
