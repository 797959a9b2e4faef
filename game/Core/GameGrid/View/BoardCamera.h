#pragma once

#include "Core/Camera/MainCamera.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
// The camera the board is seen and picked through. The board lies flat in the world's x-z plane away from the
// fight, so this camera looks down on it. While the scene has another main camera it is drawn in that camera's
// stack, in its own part of the screen; alone it draws as a base camera.
class BoardCamera : public Camera::MainCamera
{
public:
    // The world point of the main camera's view that shows where this camera shows boardPoint: flights that start
    // on the board are drawn by the main camera.
    [[nodiscard]] Engine::Vector3 ToMainWorld(const Engine::Vector3& boardPoint) const;

protected:
    void Start() override;

private:
    [[nodiscard]] Engine::Camera* FindMainCamera() const;
    void JoinMainCamera();

    mutable Engine::Ref<Engine::Camera> _mainCamera;
};
} // namespace Core::GameGrid
