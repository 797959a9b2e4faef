/*
 * Plays sound files through SDL_mixer and gives each playback its own voice number. Play fetches
 * the chunk from a cache, lets SDL_mixer pick a channel and records the pair both ways, voice to
 * channel and channel to voice. Stop and SetVolume look the voice up there, and a voice that has
 * lost its channel is ignored.
 */
#include "engine/Sdl/SdlAudioMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log/Log.h"

namespace Engine
{
std::shared_ptr<SdlAudioMixer> SdlAudioMixer::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::WarningF("No audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        Log::WarningF("No audio device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::shared_ptr<SdlAudioMixer>(new SdlAudioMixer()); // private constructor
}

SdlAudioMixer::~SdlAudioMixer()
{
    // The channels are halted first, since a playing channel still reads its chunk.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks)
    {
        if (chunk)
        {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioMixer::Load(const std::string& path)
{
    if (path.empty())
    {
        return nullptr;
    }
    if (auto it = _chunks.find(path); it != _chunks.end())
    {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
    {
        Log::WarningF("Could not load the sound {}: {}", path, Mix_GetError());
    }
    // A failed load is kept as null, so a missing file is tried and logged once.
    _chunks[path] = chunk;
    return chunk;
}

int SdlAudioMixer::Play(const AudioClip& clip, float volume, bool loop)
{
    // A number is handed out even when nothing plays. It is then in no map, so Stop and SetVolume
    // do nothing with it.
    const int voice = _nextVoice++;
    Mix_Chunk* chunk = Load(clip.Path);
    if (!chunk)
    {
        return voice;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
    {
        return voice;
    }
    // A channel that a newer voice took over no longer belongs to the voice that had it.
    if (int previous = _channelVoice[static_cast<size_t>(channel)]; previous != 0)
    {
        _voiceChannel.erase(previous);
    }
    _channelVoice[static_cast<size_t>(channel)] = voice;
    _voiceChannel[voice] = channel;
    // Scales to SDL_mixer's 0 to 128: a volume of 0.5 gives 64.
    Mix_Volume(channel, static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return voice;
}

void SdlAudioMixer::Stop(int voice)
{
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end())
    {
        return;
    }
    const int channel = it->second;
    _voiceChannel.erase(it);
    if (_channelVoice[static_cast<size_t>(channel)] == voice)
    {
        // Zero marks a channel that no voice holds.
        _channelVoice[static_cast<size_t>(channel)] = 0;
        Mix_HaltChannel(channel);
    }
}

void SdlAudioMixer::SetVolume(int voice, float volume)
{
    auto it = _voiceChannel.find(voice);
    if (it != _voiceChannel.end())
    {
        Mix_Volume(it->second, static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}
} // namespace Engine
