/*
 * Joins a setting button to the music mute flag in the audio settings, keeping no on/off state of
 * its own.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "Ui/SettingsPopup/SettingButton.h"
#include "engine/DI/Injectable.h"

namespace Ui::SettingsPopup
{
// The music switch: on while the music is not muted.
class MusicButton : public Engine::DI::Injectable<MusicButton, SettingButton>
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioSettings> audioSettings)
    {
        _audioSettings = std::move(audioSettings);
    }

protected:
    // The switch and the stored flag are opposites: state true stores muted false, and
    // IsSettingEnabled inverts it back.
    void OnClickChangeState(bool state) override { _audioSettings->SetMusicMuted(!state); }
    [[nodiscard]] bool IsSettingEnabled() const override { return !_audioSettings->MusicMuted(); }

private:
    std::shared_ptr<Hollin::AudioService::IAudioSettings> _audioSettings;
};
} // namespace Ui::SettingsPopup
