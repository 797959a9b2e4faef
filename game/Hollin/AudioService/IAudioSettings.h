#pragma once

#include "engine/Events/EventView.h"

namespace Hollin::AudioService
{
// The user's sound and music switches; the events are raised after a flag has changed.
class IAudioSettings
{
public:
    virtual ~IAudioSettings() = default;
    [[nodiscard]] virtual Engine::EventView<> SoundStateChanged() = 0;
    [[nodiscard]] virtual Engine::EventView<> MusicStateChanged() = 0;
    [[nodiscard]] virtual bool SoundMuted() const = 0;
    virtual void SetSoundMuted(bool muted) = 0;
    [[nodiscard]] virtual bool MusicMuted() const = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};
} // namespace Hollin::AudioService
