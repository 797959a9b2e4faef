/*
 * Connects the on/off switch to the audio settings, whose flag has the opposite sense, so the
 * value is negated in both directions.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "Ui/SettingsPopup/SettingButton.h"
#include "engine/DI/Injectable.h"

namespace Ui::SettingsPopup
{
// The sound switch: on while the sound is not muted.
class SoundButton : public Engine::DI::Injectable<SoundButton, SettingButton>
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioSettings> audioSettings)
    {
        _audioSettings = std::move(audioSettings);
    }

protected:
    // Switching on (true) stores muted = false; this negation and the one in IsSettingEnabled have
    // to stay paired.
    void OnClickChangeState(bool state) override { _audioSettings->SetSoundMuted(!state); }
    [[nodiscard]] bool IsSettingEnabled() const override { return !_audioSettings->SoundMuted(); }

private:
    std::shared_ptr<Hollin::AudioService::IAudioSettings> _audioSettings;
};
} // namespace Ui::SettingsPopup
