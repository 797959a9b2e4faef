/*
 * Exposes two existing scene components through their interfaces; Configure has to run first,
 * since both handles are dereferenced here.
 */
#include "Core/Camera/MainCameraInstaller.h"

#include "engine/DI/Container.h"

namespace Core::Camera
{
void MainCameraInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<MainCamera>().As<IMainCamera>().FromInstance(*_camera);
    container.Bind<OverlayCamera>().As<IOverlayCamera>().FromInstance(*_overlayCamera);
}
} // namespace Core::Camera
