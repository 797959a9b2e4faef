#pragma once

#include "engine/Audio/AudioClip.h"

namespace Engine
{
// The sound device behind audio sources: starts, stops and re-levels voices. Sources keep the game's own view of
// what plays (positions advance with game time); the mixer only makes it audible.
class IAudioMixer
{
public:
    virtual ~IAudioMixer() = default;
    // Starts a voice; returns its id (never 0).
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};
} // namespace Engine
