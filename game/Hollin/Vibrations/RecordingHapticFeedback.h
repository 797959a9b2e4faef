#pragma once

#include <vector>

#include "Hollin/Vibrations/IHapticFeedback.h"
#include "Hollin/Vibrations/VibrationType.h"

namespace Hollin::Vibrations
{
// Haptics without a device (headless runs, desktops): keeps the pulses it was asked for.
class RecordingHapticFeedback : public IHapticFeedback
{
public:
    void LightImpact() override { _pulses.push_back(VibrationType::Light); }
    void MediumImpact() override { _pulses.push_back(VibrationType::Medium); }
    void HeavyImpact() override { _pulses.push_back(VibrationType::Heavy); }
    [[nodiscard]] const std::vector<VibrationType>& Pulses() const { return _pulses; }

private:
    std::vector<VibrationType> _pulses;
};
} // namespace Hollin::Vibrations
