#include "Hollin/SceneLoading/SceneLoadingInstaller.h"

#include "Hollin/SceneLoading/EngineSceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"

namespace Hollin::SceneLoading
{
void SceneLoadingInstaller::InstallBindings(Engine::DI::Container& container)
{
    (void)Engine::SceneManager::Current();
    auto manager = Engine::Runtime::Instance().PersistentScene().GetAttachment<Engine::SceneManager>();
    auto loader = std::make_shared<EngineSceneLoader>(manager);
    container.Bind<EngineSceneLoader>().As<ISceneLoader>().FromInstance(loader);
    container.Bind<LoadingScreen>();
}
} // namespace Hollin::SceneLoading
