#pragma once

#include <array>
#include <cstdint>

#include "engine/Camera/Camera.h"
#include "engine/Math/Plane.h"

namespace Core::Camera
{
// A camera's frustum planes, worked out again only when something they follow from changed: the pose of the
// camera's transform or of a parent, its orthographic size, its aspect or its clip planes.
class FrustumPlanesCache
{
public:
    [[nodiscard]] const std::array<Engine::Plane, 6>& Planes() const { return _planes; }
    // Brings the planes up to date with the camera.
    void Update(const Engine::Camera& camera);
    // Takes the planes of a camera afresh.
    void Reset(const Engine::Camera& camera);

private:
    struct Inputs
    {
        uint64_t PoseStamp = 0;
        uint32_t Size = 0;
        uint32_t Aspect = 0;
        uint32_t Near = 0;
        uint32_t Far = 0;
        bool operator==(const Inputs&) const = default;
    };
    [[nodiscard]] static Inputs InputsOf(const Engine::Camera& camera);

    std::array<Engine::Plane, 6> _planes{};
    Inputs _inputs;
    bool _known = false;
};
} // namespace Core::Camera
