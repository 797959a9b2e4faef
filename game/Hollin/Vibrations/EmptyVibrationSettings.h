#pragma once

#include "Hollin/Vibrations/IVibrationSettings.h"

namespace Hollin::Vibrations
{
// In-memory settings for where no saved user settings are bound.
class EmptyVibrationSettings : public IVibrationSettings
{
public:
    [[nodiscard]] bool VibrationEnabled() const override { return _enabled; }
    void SetVibrationEnabled(bool enabled) override { _enabled = enabled; }

private:
    bool _enabled = false;
};
} // namespace Hollin::Vibrations
