#pragma once

namespace Hollin::Vibrations
{
// The device's standard haptic feedback effects.
class IHapticFeedback
{
public:
    virtual ~IHapticFeedback() = default;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
};
} // namespace Hollin::Vibrations
