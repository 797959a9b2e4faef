/*
 * Joins the user's switch and the device haptics behind one service interface. It keeps no enabled
 * flag of its own: reading and changing the switch both go to the settings object.
 */
#pragma once

#include <memory>

#include "engine/DI/Ctor.h"

#include "Hollin/Vibrations/IHapticFeedback.h"
#include "Hollin/Vibrations/IVibrationSettings.h"
#include "Hollin/Vibrations/IVibrationsService.h"

namespace Hollin::Vibrations
{
// Both dependencies are used without a null check, so the container must supply each of them.
class VibrationsService : public IVibrationsService
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IVibrationSettings>, std::shared_ptr<IHapticFeedback>>;

    VibrationsService(std::shared_ptr<IVibrationSettings> settings, std::shared_ptr<IHapticFeedback> haptics);

    [[nodiscard]] bool IsEnabled() const override { return _settings->VibrationEnabled(); }
    void Vibrate(VibrationType type) override;
    void SetEnabled(bool enabled) override { _settings->SetVibrationEnabled(enabled); }

private:
    std::shared_ptr<IVibrationSettings> _settings;
    std::shared_ptr<IHapticFeedback> _haptics;
};
} // namespace Hollin::Vibrations
