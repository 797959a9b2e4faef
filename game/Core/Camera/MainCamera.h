#pragma once

#include "Core/Camera/IMainCamera.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::Camera
{
// The main camera; its frustum planes are recomputed at every physics step.
class MainCamera : public Engine::Component, public IMainCamera
{
public:
    void SetCamera(Engine::Camera& camera);
    [[nodiscard]] Engine::Camera& GetCamera() const override { return *_camera; }
    [[nodiscard]] const std::array<Engine::Plane, 6>& FrustumPlanes() const override { return _frustumPlanes; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    std::array<Engine::Plane, 6> _frustumPlanes{};
};
} // namespace Core::Camera
