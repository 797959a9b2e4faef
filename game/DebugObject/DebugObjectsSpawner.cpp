/*
 * Starts loading the frame-rate template while bindings are installed and instantiates it through
 * the container once the load ends.
 */
#include "DebugObject/DebugObjectsSpawner.h"

#include <stdexcept>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace DebugObject
{
void DebugObjectsSpawner::InstallBindings(Engine::DI::Container& container)
{
    // Resolved up front so that a boot without an asset provider fails here, not later in the background.
    auto assetProvider = container.Resolve<Hollin::AssetLoading::IAssetProvider>();
    (void)assetProvider;
    if (SpawnCheats)
    {
        // The shared pointer keeps the container alive for as long as the detached task needs it.
        SpawnAsset(kFpsCounterKey, container.shared_from_this()).Forget();
    }
}

// Both parameters are taken by value because the coroutine can still be running after the caller
// has returned and its arguments are gone.
Engine::Task<> DebugObjectsSpawner::SpawnAsset(std::string key, std::shared_ptr<Engine::DI::Container> container)
{
    auto assetProvider = container->Resolve<Hollin::AssetLoading::IAssetProvider>();
    auto loading = assetProvider->Load<Engine::ObjectTemplate>(key, Hollin::AssetLoading::AssetUnloadOption::Default);
    std::shared_ptr<Engine::ObjectTemplate> objectTemplate = co_await loading;
    if (!objectTemplate)
    {
        throw std::runtime_error("No template " + key);
    }
    objectTemplate->Instantiate({}, container.get());
}
} // namespace DebugObject
