/*
 * Plays no sound, but numbers the voices and records each Play, Stop and SetVolume call in _calls.
 * A voice counts as active until Stop is called for it, since clips do not end by themselves here.
 */
#include "engine/Audio/NullAudioMixer.h"

#include <algorithm>

namespace Engine
{
int NullAudioMixer::Play(const AudioClip& clip, float volume, bool loop)
{
    const int voice = _nextVoice++;
    _calls.push_back({Call::Kind::Play, voice, clip.Name, volume, loop});
    _playing.push_back(voice);
    _active = static_cast<int>(_playing.size());
    return voice;
}

void NullAudioMixer::Stop(int voice)
{
    _calls.push_back({Call::Kind::Stop, voice, {}, 0.0f, false});
    _playing.erase(std::remove(_playing.begin(), _playing.end(), voice), _playing.end());
    _active = static_cast<int>(_playing.size());
}

void NullAudioMixer::SetVolume(int voice, float volume)
{
    _calls.push_back({Call::Kind::SetVolume, voice, {}, volume, false});
}
} // namespace Engine
