#pragma once

#include <vector>

#include "engine/Haptics/IHapticsBackend.h"

namespace Engine
{
// Vibrates nothing and records every pulse (desktop, headless runs and tests).
class NullHaptics : public IHapticsBackend
{
public:
    void Pulse(HapticPulse pulse) override { _pulses.push_back(pulse); }
    [[nodiscard]] const std::vector<HapticPulse>& Pulses() const { return _pulses; }
    void Clear() { _pulses.clear(); }

private:
    std::vector<HapticPulse> _pulses;
};
} // namespace Engine
