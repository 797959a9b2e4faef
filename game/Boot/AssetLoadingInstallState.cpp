/*
 * Binds the asset provider synchronously, so the task it returns is already complete.
 */
#include "Boot/AssetLoadingInstallState.h"

#include "Hollin/AssetLoading/AssetProviderInstaller.h"

namespace Boot
{
Engine::Task<> AssetLoadingInstallState::EnterAsync()
{
    Hollin::AssetLoading::AssetProviderInstaller().InstallBindings(_container);
    return Engine::CompletedTask();
}
} // namespace Boot
