#pragma once

#include <string>
#include <vector>

#include "Hollin/AudioService/AudioClipWithSettings.h"
#include "engine/Async/Task.h"
#include "engine/Audio/AudioClip.h"

namespace Hollin::AudioService
{
// The one audio player: one-shot sounds and a looping music playlist, muted by the user's switches.
class IAudioService
{
public:
    virtual ~IAudioService() = default;
    virtual void PlayMusic(std::vector<AudioClipWithSettings> clips) = 0;
    // Each clip at its table volume; every clip must be set.
    virtual void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& clips) = 0;
    virtual void PlayOneShot(const Engine::AudioClipPtr& clip) = 0;
    virtual void PlayOneShot(const std::string& commonSoundId) = 0;
    virtual Engine::Task<> PlayOneShotAsync(std::string commonSoundId) = 0;
    virtual Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr clip) = 0;
    // Mutes both sources whatever the settings say; false gives the settings back their say.
    virtual void SetMuted(bool isMuted) = 0;
};
} // namespace Hollin::AudioService
