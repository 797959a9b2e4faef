/*
 * Plays a main clip and overlapping one-shots through the current mixer. The mixer is not asked
 * when a clip ends: Update adds up the frame times and stops a voice once its clip's length has
 * passed. Voice 0 stands for no voice, which is how Update finds the one-shots to drop.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>

#include "engine/Audio/Audio.h"
#include "engine/Core/Time.h"

namespace Engine
{
void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Relevel();
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    Relevel();
}

void AudioSource::Relevel()
{
    if (_voice != 0)
    {
        Audio::Mixer().SetVolume(_voice, EffectiveVolume());
    }
    for (const auto& shot : _oneShots)
    {
        Audio::Mixer().SetVolume(shot.Voice, EffectiveVolume(shot.VolumeScale));
    }
}

void AudioSource::StopVoice(int& voice)
{
    if (voice != 0)
    {
        Audio::Mixer().Stop(voice);
        voice = 0;
    }
}

void AudioSource::Play()
{
    if (!_clip)
    {
        return;
    }
    // Stopped first, because the old voice number is overwritten below and could not be stopped
    // afterwards.
    StopVoice(_voice);
    _time = 0.0f;
    _playing = true;
    _voice = Audio::Mixer().Play(*_clip, EffectiveVolume(), _loop);
}

void AudioSource::Stop()
{
    StopVoice(_voice);
    _playing = false;
    _time = 0.0f;
    for (auto& shot : _oneShots)
    {
        StopVoice(shot.Voice);
    }
    _oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale)
{
    if (!clip)
    {
        return;
    }
    const int voice = Audio::Mixer().Play(*clip, EffectiveVolume(volumeScale), false);
    _oneShots.push_back({std::move(clip), volumeScale, 0.0f, voice});
}

void AudioSource::Awake()
{
    if (_playOnAwake)
    {
        Play();
    }
}

void AudioSource::Update()
{
    const float dt = Time::DeltaTime();
    if (_playing && _clip)
    {
        _time += dt;
        const float length = _clip->Length;
        if (_time >= length)
        {
            // The length check matters: with a length of 0 the loop below would never end.
            if (_loop && length > 0.0f)
            {
                while (_time >= length)
                {
                    // Subtracting keeps the overshoot: with a length of 2.0, a time of 4.5 becomes
                    // 0.5.
                    _time -= length;
                }
            }
            else
            {
                StopVoice(_voice);
                _playing = false;
                _time = 0.0f;
            }
        }
    }
    for (auto& shot : _oneShots)
    {
        shot.Time += dt;
        if (shot.Time >= shot.Clip->Length)
        {
            // Sets the voice to 0, and the erase after the loop then removes the shot, so the list
            // does not change while it is walked.
            StopVoice(shot.Voice);
        }
    }
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(), [](const OneShot& s) { return s.Voice == 0; }),
                    _oneShots.end());
}

void AudioSource::OnDisable()
{
    Stop();
}
} // namespace Engine
