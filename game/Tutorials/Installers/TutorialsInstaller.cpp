/*
 * Binds the tutorial helpers in the given container, and the tutorial service together with its
 * factories in a nested scope. The outer service binding only forwards to that scope, exposing the
 * service through its interfaces while the factories stay inside.
 */
#include "Tutorials/Installers/TutorialsInstaller.h"

#include "Tutorials/Factories/TutorialComponentsFactory.h"
#include "Tutorials/Factories/TutorialsFactory.h"
#include "Tutorials/Service/TutorialDatas.h"
#include "Tutorials/Service/TutorialsService.h"
#include "Tutorials/Tutorial/Helpers/OverridedLevelLoader.h"
#include "Tutorials/Tutorial/Helpers/StateEnteringHelper.h"
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"
#include "engine/DI/Container.h"

namespace Tutorials::Installers
{
void TutorialsInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<Tutorial::OverridedLevelLoader>();
    container.Bind<Tutorial::TutorialUiLoader>();
    container.Bind<Tutorial::StateEnteringHelper>();
    container.Bind<Service::TutorialsService>()
        .As<Service::ITutorialsService, Service::ITutorialSkipper, Service::ITutorialEvents>()
        .FromSubContainerResolve(
            [](Engine::DI::Container& scope)
            {
                // The factories take a Container& in their constructors; binding them here is what
                // ties them to this scope.
                scope.Bind<Factories::TutorialComponentsFactory>().As<Factories::ITutorialComponentsFactory>();
                scope.Bind<Factories::TutorialsFactory>().As<Factories::ITutorialsFactory>().WithArguments(
                    Service::TutorialDatas::Datas());
                // The outer binding resolves the service from this scope, so it must be bound here
                // as well.
                scope.Bind<Service::TutorialsService>();
            })
        .NonLazy();
}
} // namespace Tutorials::Installers
