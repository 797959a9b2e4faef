/*
 * Turns the object along the main camera's view direction on each update, rather than towards the
 * camera's position.
 */
#include "Core/Camera/LookAtMainCamera.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Core::Camera
{
void LookAtMainCamera::Update()
{
    if (!_active || !_mainCamera)
    {
        return;
    }
    auto& cameraTransform = _mainCamera->GetCamera().GetTransform();
    auto& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    const Engine::Vector3 forward = cameraTransform.Forward();
    // A switched-off axis adds nothing: with y off, forward (0.6, -0.8, 0) moves the target by
    // (0.6, 0, 0).
    const Engine::Vector3 target(_x ? position.x + forward.x : position.x, _y ? position.y + forward.y : position.y,
                                 _z ? position.z + forward.z : position.z);
    transform.LookAt(target, cameraTransform.Up());
}
} // namespace Core::Camera
