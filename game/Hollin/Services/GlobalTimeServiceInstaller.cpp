/*
 * Binds the clock through a factory method, so its time source is made and the application events
 * listener resolved only when the clock is built; the listener may be bound after this installer
 * runs.
 */
#include "Hollin/Services/GlobalTimeServiceInstaller.h"

#include "Hollin/Services/GlobalTimeService.h"
#include "Hollin/Services/LocalTimeSource.h"
#include "engine/DI/Container.h"

namespace Hollin::Services
{
void GlobalTimeServiceInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<GlobalTimeService>().As<IGlobalTimeService>().FromMethod(
        [](Engine::DI::Container& owner)
        {
            return std::make_shared<GlobalTimeService>(std::make_shared<LocalTimeSource>(),
                                                       *owner.Resolve<IApplicationEventsListener>());
        });
}
} // namespace Hollin::Services
