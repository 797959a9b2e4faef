#pragma once

#include <array>

#include "engine/Camera/Camera.h"
#include "engine/Math/Plane.h"

namespace Core::Camera
{
// The main scene camera and its view volume.
class IMainCamera
{
public:
    virtual ~IMainCamera() = default;
    [[nodiscard]] virtual Engine::Camera& GetCamera() const = 0;
    [[nodiscard]] virtual const std::array<Engine::Plane, 6>& FrustumPlanes() const = 0;
};
} // namespace Core::Camera
