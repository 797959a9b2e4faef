#pragma once

#include "engine/Haptics/HapticPulse.h"

namespace Engine
{
// The device that vibrates.
class IHapticsBackend
{
public:
    virtual ~IHapticsBackend() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
};
} // namespace Engine
