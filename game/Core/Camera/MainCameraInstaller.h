#pragma once

#include "Core/Camera/MainCamera.h"
#include "Core/Camera/OverlayCamera.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::Camera
{
// Binds the scene's main and overlay cameras, each created at once.
class MainCameraInstaller : public Engine::DI::MonoInstaller
{
public:
    void Configure(MainCamera& camera, OverlayCamera& overlayCamera)
    {
        _camera = camera;
        _overlayCamera = overlayCamera;
    }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<MainCamera> _camera;
    Engine::Ref<OverlayCamera> _overlayCamera;
};
} // namespace Core::Camera
