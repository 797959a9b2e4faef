/*
 * Keeps both mute flags in plain members, so they start unmuted and last as long as the object. A
 * caller that asks for a flag sees the latest value, while a subscriber such as LoopedAudioSource
 * keeps the mute state it read in Construct.
 */
#pragma once

#include "Hollin/AudioService/IAudioSettings.h"

namespace Hollin::AudioService
{
// In-memory switches for where no saved user settings are bound; setting them raises nothing.
class EmptyAudioSettings : public IAudioSettings
{
public:
    [[nodiscard]] Engine::EventView<> SoundStateChanged() override { return _soundStateChanged; }
    [[nodiscard]] Engine::EventView<> MusicStateChanged() override { return _musicStateChanged; }
    [[nodiscard]] bool SoundMuted() const override { return _soundMuted; }
    void SetSoundMuted(bool muted) override { _soundMuted = muted; }
    [[nodiscard]] bool MusicMuted() const override { return _musicMuted; }
    void SetMusicMuted(bool muted) override { _musicMuted = muted; }

private:
    Engine::Event<> _soundStateChanged;
    Engine::Event<> _musicStateChanged;
    bool _soundMuted = false;
    bool _musicMuted = false;
};
} // namespace Hollin::AudioService
