#pragma once

#include "engine/Camera/Camera.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui
{
// STAND-IN until the interface arrives: the scene component that holds the camera drawing the screen-space UI.
// The interface replaces this class with its own.
class UiCamera : public Engine::Component
{
public:
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    // Null when no camera is set (a screen-space overlay canvas needs none).
    [[nodiscard]] Engine::Camera* Camera() const { return _camera.Get(); }

private:
    Engine::Ref<Engine::Camera> _camera;
};
} // namespace Ui
