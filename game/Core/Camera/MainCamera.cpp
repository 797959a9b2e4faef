#include "Core/Camera/MainCamera.h"

#include "engine/Core/GameObject.h"

namespace Core::Camera
{
void MainCamera::SetCamera(Engine::Camera& camera)
{
    _camera = camera;
    _frustumPlanes = camera.FrustumPlanes();
}

void MainCamera::Awake()
{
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
        _frustumPlanes = camera->FrustumPlanes();
    }
}
} // namespace Core::Camera
