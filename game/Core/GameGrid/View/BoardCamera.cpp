/*
 * Ties the board's camera to the main camera of the same scene. Start joins that camera's stack,
 * FixedUpdate refreshes the frustum planes, and ToMainWorld carries points from one view to the
 * other. SetCamera has to come before Start, because joining dereferences the camera it stores.
 */
#include "Core/GameGrid/View/BoardCamera.h"

#include <algorithm>

#include "Core/Camera/MainCamera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"

namespace Core::GameGrid
{
Engine::Camera* BoardCamera::FindMainCamera() const
{
    if (auto* known = _mainCamera.Get())
    {
        return known;
    }
    auto* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
    {
        return nullptr;
    }
    for (auto* candidate : runtime->FindObjectsOfType<Camera::MainCamera>())
    {
        // Other scenes may hold main cameras of their own, so only one from this scene is kept. A
        // failed search is not remembered and runs again on the next call.
        if (candidate->GetGameObject().GetScene() == GetGameObject().GetScene())
        {
            _mainCamera = &candidate->GetCamera();
            return _mainCamera.Get();
        }
    }
    return nullptr;
}

void BoardCamera::SetCamera(Engine::Camera& camera)
{
    _camera = camera;
    _frustum.Reset(camera);
}

void BoardCamera::FixedUpdate()
{
    if (auto* camera = _camera.Get())
    {
        _frustum.Update(*camera);
    }
}

void BoardCamera::Start()
{
    JoinMainCamera();
}

void BoardCamera::JoinMainCamera()
{
    auto* main = FindMainCamera();
    auto& own = GetCamera();
    if (main == nullptr)
    {
        // Alone in its scene it draws the frame itself.
        own.SetRenderType(Engine::CameraRenderType::Base);
        return;
    }
    own.SetRenderType(Engine::CameraRenderType::Overlay);
    auto& stack = main->Stack();
    const bool stacked =
        std::any_of(stack.begin(), stack.end(), [&](const Engine::Ref<Engine::Camera>& c) { return c.Get() == &own; });
    // Joining twice must not put this camera in the stack twice.
    if (!stacked)
    {
        stack.emplace_back(&own);
    }
}

Engine::Vector3 BoardCamera::ToMainWorld(const Engine::Vector3& boardPoint) const
{
    auto* main = FindMainCamera();
    if (main == nullptr)
    {
        return boardPoint;
    }
    // Screen x and y are kept while the depth is replaced by the main camera's distance to the
    // plane: a camera at z = -10 gives a depth of 10.
    auto screen = GetCamera().WorldToScreenPoint(boardPoint);
    // The fight's plane, z = 0, seen by a main camera looking along z.
    screen.z = -main->GetTransform().Position().z;
    return main->ScreenToWorldPoint(screen);
}
} // namespace Core::GameGrid
