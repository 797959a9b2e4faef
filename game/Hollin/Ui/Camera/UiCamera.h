#pragma once

#include "engine/Camera/Camera.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Hollin::Ui
{
// Holds the camera that draws a scene's interface; the popup hosts, the tutorial overlay and the flying-currency
// effects look it up.
class UiCamera : public Engine::Component
{
public:
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    // The camera set, else the one on this object; null when there is neither (an overlay canvas needs none).
    [[nodiscard]] Engine::Camera* Camera() const;

private:
    Engine::Ref<Engine::Camera> _camera;
};
} // namespace Hollin::Ui
