#pragma once

#include "engine/Core/Component.h"

namespace Core::Camera
{
// The camera stacking leaves this camera alone.
class FullIgnoreCameraService : public Engine::Component
{
};
} // namespace Core::Camera
