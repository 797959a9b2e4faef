#pragma once

#include "Hollin/Ui/Camera/UiCamera.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Hollin::Ui
{
// Binds the scene's UI camera component, made available at once.
class UiCameraInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetUiCamera(UiCamera* uiCamera) { _uiCamera = uiCamera; }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<UiCamera> _uiCamera;
};
} // namespace Hollin::Ui
