#pragma once

namespace Hollin::Vibrations
{
// The user's vibration switch.
class IVibrationSettings
{
public:
    virtual ~IVibrationSettings() = default;
    [[nodiscard]] virtual bool VibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
};
} // namespace Hollin::Vibrations
