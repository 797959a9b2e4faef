#pragma once

#include "engine/Core/Component.h"

namespace Core::Camera
{
// On a base camera: when it takes over as the base, the previous base camera is not stacked on it.
class DontAddOverlayCameras : public Engine::Component
{
};
} // namespace Core::Camera
