#pragma once

#include <memory>

#include "Core/Camera/CameraService.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::Camera
{
// Starts the camera stacking over the project's scene loader; installed after the loader is bound.
class CameraStackInstaller : public Engine::DI::MonoInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;

private:
    // Not bound: it works through the loader's events for as long as the project context lives.
    std::unique_ptr<CameraService> _cameraService;
};
} // namespace Core::Camera
