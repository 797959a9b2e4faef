#pragma once

#include "Core/Camera/FrustumPlanesCache.h"
#include "Core/Camera/IMainCamera.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::Camera
{
// The main camera; its frustum planes are brought up to date at every physics step.
class MainCamera : public Engine::Component, public IMainCamera
{
public:
    void SetCamera(Engine::Camera& camera);
    [[nodiscard]] Engine::Camera& GetCamera() const override { return *_camera; }
    [[nodiscard]] const std::array<Engine::Plane, 6>& FrustumPlanes() const override { return _frustum.Planes(); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    FrustumPlanesCache _frustum;
};
} // namespace Core::Camera
