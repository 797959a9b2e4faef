#pragma once

#include "Core/Camera/FrustumPlanesCache.h"
#include "Core/Camera/IMainCamera.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
// The camera the board is seen and picked through. The board lies flat in the world's x-z plane away from the
// fight, so this camera looks down on it. While the scene has another main camera it is drawn in that camera's
// stack, in its own part of the screen; alone it draws as a base camera.
class BoardCamera : public Engine::Component, public Camera::IMainCamera
{
public:
    void SetCamera(Engine::Camera& camera);
    [[nodiscard]] Engine::Camera& GetCamera() const override { return *_camera; }
    [[nodiscard]] const std::array<Engine::Plane, 6>& FrustumPlanes() const override { return _frustum.Planes(); }

    // The world point of the main camera's view that shows where this camera shows boardPoint: flights that start
    // on the board are drawn by the main camera.
    [[nodiscard]] Engine::Vector3 ToMainWorld(const Engine::Vector3& boardPoint) const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] Engine::Camera* FindMainCamera() const;
    void JoinMainCamera();

    Engine::Ref<Engine::Camera> _camera;
    Camera::FrustumPlanesCache _frustum;
    mutable Engine::Ref<Engine::Camera> _mainCamera;
};
} // namespace Core::GameGrid
