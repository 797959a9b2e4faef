/*
 * Exposes AssetProvider under IAssetProvider, the type through which AudioServiceInstaller asks
 * for its template.
 */
#include "Hollin/AssetLoading/AssetProviderInstaller.h"

#include "Hollin/AssetLoading/AssetProvider.h"
#include "engine/DI/Container.h"

namespace Hollin::AssetLoading
{
void AssetProviderInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<AssetProvider>().As<IAssetProvider>().NonLazy();
}
} // namespace Hollin::AssetLoading
