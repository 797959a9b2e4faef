#include "DebugObject/DebugObjectsSpawner.h"

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "engine/DI/Container.h"

namespace DebugObject
{
void DebugObjectsSpawner::InstallBindings(Engine::DI::Container& container)
{
    auto assetProvider = container.Resolve<Hollin::AssetLoading::IAssetProvider>();
    (void)assetProvider;
}
} // namespace DebugObject
