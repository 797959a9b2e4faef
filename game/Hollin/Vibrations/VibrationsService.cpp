/*
 * Passes a pulse request on to the matching haptic effect if the user's setting allows it.
 */
#include "Hollin/Vibrations/VibrationsService.h"

namespace Hollin::Vibrations
{
VibrationsService::VibrationsService(std::shared_ptr<IVibrationSettings> settings,
                                     std::shared_ptr<IHapticFeedback> haptics)
    : _settings(std::move(settings)), _haptics(std::move(haptics))
{
}

void VibrationsService::Vibrate(VibrationType type)
{
    // Asked on every call and not cached, so a changed switch counts from the next pulse.
    if (!_settings->VibrationEnabled())
    {
        return;
    }
    switch (type)
    {
    case VibrationType::Light:
        _haptics->LightImpact();
        break;
    case VibrationType::Medium:
        _haptics->MediumImpact();
        break;
    case VibrationType::Heavy:
        _haptics->HeavyImpact();
        break;
    // A value outside the enum gives no pulse.
    default:
        break;
    }
}
} // namespace Hollin::Vibrations
