#pragma once

#include "Hollin/AudioService/EmptyAudioSettings.h"

namespace Testing
{
// Audio settings that tell their listeners of every change, as the saved user settings do.
class NotifyingAudioSettings : public Hollin::AudioService::EmptyAudioSettings
{
public:
    void SetSoundMuted(bool muted) override
    {
        EmptyAudioSettings::SetSoundMuted(muted);
        _soundChanged.Raise();
    }
    void SetMusicMuted(bool muted) override
    {
        EmptyAudioSettings::SetMusicMuted(muted);
        _musicChanged.Raise();
    }
    [[nodiscard]] Engine::EventView<> SoundStateChanged() override { return _soundChanged; }
    [[nodiscard]] Engine::EventView<> MusicStateChanged() override { return _musicChanged; }

private:
    Engine::Event<> _soundChanged;
    Engine::Event<> _musicChanged;
};
} // namespace Testing
