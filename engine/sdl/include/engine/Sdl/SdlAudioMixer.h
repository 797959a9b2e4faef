#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio/IAudioMixer.h"

struct Mix_Chunk;

namespace Engine
{
// Plays voices on SDL_mixer channels. Clips load from their file once; a clip without a file (or one that fails
// to load) gets a silent voice so the game's view of what plays stays the same.
class SdlAudioMixer : public IAudioMixer
{
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; nullptr when there is none (the caller keeps the null mixer).
    [[nodiscard]] static std::shared_ptr<SdlAudioMixer> Open();
    ~SdlAudioMixer() override;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    SdlAudioMixer() = default;
    Mix_Chunk* Load(const std::string& path);

    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::unordered_map<int, int> _voiceChannel;
    std::vector<int> _channelVoice = std::vector<int>(kChannels, 0);
    int _nextVoice = 1;
};
} // namespace Engine
