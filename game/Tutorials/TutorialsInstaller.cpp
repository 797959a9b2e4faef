/*
 * Registers the tutorial service behind its interface, so that its users depend on
 * ITutorialsService alone.
 */
#include "Tutorials/TutorialsInstaller.h"

#include "Tutorials/TutorialsService.h"
#include "engine/DI/Container.h"

namespace Tutorials
{
void TutorialsInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<TutorialsService>().As<ITutorialsService>().NonLazy();
}
} // namespace Tutorials
