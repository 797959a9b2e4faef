#pragma once

#include "Hollin/Vibrations/VibrationType.h"

namespace Hollin::Vibrations
{
// Short haptic pulses, only while the user's setting is on.
class IVibrationsService
{
public:
    virtual ~IVibrationsService() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void Vibrate(VibrationType type) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};
} // namespace Hollin::Vibrations
