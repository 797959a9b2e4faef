/*
 * Holds the scene camera and refreshes its cached frustum planes for as long as that camera lives.
 */
#include "Core/Camera/MainCamera.h"

#include "engine/Core/GameObject.h"

namespace Core::Camera
{
void MainCamera::SetCamera(Engine::Camera& camera)
{
    _camera = camera;
    _frustum.Reset(camera);
}

void MainCamera::Awake()
{
    // A camera set before Awake wins over the one on this object.
    if (!_camera)
    {
        if (auto* camera = GetGameObject().GetComponent<Engine::Camera>())
        {
            SetCamera(*camera);
        }
    }
}

void MainCamera::FixedUpdate()
{
    if (auto* camera = _camera.Get())
    {
        _frustum.Update(*camera);
    }
}
} // namespace Core::Camera
