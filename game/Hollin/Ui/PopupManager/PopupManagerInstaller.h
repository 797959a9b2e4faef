#pragma once

#include "engine/Camera/Camera.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Hollin::Ui
{
// Gives a scene its popup manager: a copy of the built-in "PopUpManager" template injected from the scene's
// container and bound there, drawing through the scene's UI camera.
class PopupManagerInstaller : public Engine::DI::MonoInstaller
{
public:
    static constexpr const char* kTemplatePath = "PopUpManager";

    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<Engine::Camera> _camera;
};
} // namespace Hollin::Ui
