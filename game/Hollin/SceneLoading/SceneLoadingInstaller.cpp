/*
 * Builds the scene loader by hand over the container's scene manager, which must be resolvable by
 * then, and leaves the loading screen for the container to construct.
 */
#include "Hollin/SceneLoading/SceneLoadingInstaller.h"

#include "Hollin/SceneLoading/EngineSceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"

namespace Hollin::SceneLoading
{
void SceneLoadingInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto manager = container.Resolve<Engine::SceneManager>();
    auto loader = std::make_shared<EngineSceneLoader>(manager);
    container.Bind<EngineSceneLoader>().As<ISceneLoader>().FromInstance(loader);
    container.Bind<LoadingScreen>();
}
} // namespace Hollin::SceneLoading
