#pragma once

#include <memory>

#include "Core/Camera/CameraService.h"
#include "engine/DI/MonoInstaller.h"

namespace Hollin::SceneLoading
{
// Binds the scene loader and the loading screens, and starts the camera stacking.
class SceneLoadingInstaller : public Engine::DI::MonoInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;

private:
    // Not bound: it works through the loader's events for as long as the project context lives.
    std::unique_ptr<Core::Camera::CameraService> _cameraService;
};
} // namespace Hollin::SceneLoading
