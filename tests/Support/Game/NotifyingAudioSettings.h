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
        SoundStateChanged().Raise();
    }
    void SetMusicMuted(bool muted) override
    {
        EmptyAudioSettings::SetMusicMuted(muted);
        MusicStateChanged().Raise();
    }
};
} // namespace Testing
