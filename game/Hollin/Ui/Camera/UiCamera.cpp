/*
 * Prefers the camera that was set and otherwise searches its own object at each call.
 */
#include "Hollin/Ui/Camera/UiCamera.h"

#include "engine/Core/GameObject.h"

namespace Hollin::Ui
{
Engine::Camera* UiCamera::Camera() const
{
    if (auto* camera = _camera.Get())
    {
        return camera;
    }
    return GetComponent<Engine::Camera>();
}
} // namespace Hollin::Ui
