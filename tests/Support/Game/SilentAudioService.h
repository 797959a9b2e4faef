#pragma once

#include <string>
#include <vector>

#include "Hollin/AudioService/IAudioService.h"

namespace Testing
{
// An audio service that plays nothing and counts the one-shot clips it was asked for.
class SilentAudioService : public Hollin::AudioService::IAudioService
{
public:
    void PlayMusic(std::vector<Hollin::AudioService::AudioClipWithSettings> /*clips*/) override {}
    void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& /*clips*/) override {}
    void PlayOneShot(const Engine::AudioClipPtr& clip) override
    {
        ++OneShots;
        Played.push_back(clip ? clip->Name : std::string());
    }
    void PlayOneShot(const std::string& /*commonSoundId*/) override { ++OneShots; }
    Engine::Task<> PlayOneShotAsync(std::string /*commonSoundId*/) override { return Engine::CompletedTask(); }
    Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr /*clip*/) override { return Engine::CompletedTask(); }
    void SetMuted(bool /*isMuted*/) override {}

    int OneShots = 0;
    // The names of the clips played as one-shots, in order.
    std::vector<std::string> Played;
};
} // namespace Testing
