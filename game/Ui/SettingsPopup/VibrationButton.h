/*
 * Connects the on/off switch to the vibration settings, passing the value through unchanged in
 * both directions.
 */
#pragma once

#include <memory>

#include "Hollin/Vibrations/IVibrationSettings.h"
#include "Ui/SettingsPopup/SettingButton.h"
#include "engine/DI/Injectable.h"

namespace Ui::SettingsPopup
{
// The vibration switch.
class VibrationButton : public Engine::DI::Injectable<VibrationButton, SettingButton>
{
public:
    // Has to run before the component is enabled, because the base class's OnEnable reads the
    // setting through this pointer.
    void Construct(std::shared_ptr<Hollin::Vibrations::IVibrationSettings> audioSettings)
    {
        _audioSettings = std::move(audioSettings);
    }

protected:
    void OnClickChangeState(bool state) override { _audioSettings->SetVibrationEnabled(state); }
    [[nodiscard]] bool IsSettingEnabled() const override { return _audioSettings->VibrationEnabled(); }

private:
    // Named as the audio bindings name theirs.
    std::shared_ptr<Hollin::Vibrations::IVibrationSettings> _audioSettings;
};
} // namespace Ui::SettingsPopup
