/*
 * Builds the camera service from the container's scene loader and owns it, so both end together.
 */
#include "Core/Camera/CameraStackInstaller.h"

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "engine/DI/Container.h"

namespace Core::Camera
{
void CameraStackInstaller::InstallBindings(Engine::DI::Container& container)
{
    _cameraService = std::make_unique<CameraService>(container.Resolve<Hollin::SceneLoading::ISceneLoader>());
}
} // namespace Core::Camera
