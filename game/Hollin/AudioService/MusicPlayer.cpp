/*
 * Runs the playlist as nested routines: PlayMusic starts MusicRoutine, which draws one clip after
 * another through PlayRandomClip, and SmoothChangeVolume does the fades. They share _clips and
 * _currentClip, so a changed playlist first stops the running routines, while an equal one leaves
 * them going and only adjusts the volume. An unset _clips means that no playlist is wanted.
 */
#include "Hollin/AudioService/MusicPlayer.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Random/Random.h"
#include "engine/Routines/Wait.h"

namespace Hollin::AudioService
{
void MusicPlayer::PlayMusic(std::vector<AudioClipWithSettings> clips)
{
    if (!_clips)
    {
        // Copied, since the argument is still compared and moved below; it must be set before the
        // routine starts, which reads it.
        _clips = clips;
        StopAllRoutines();
        StartRoutine(MusicRoutine());
    }
    // On the very first call the playlist is compared with itself, so the ramp below runs beside the routine's.
    const bool same = SameClips(*_clips, clips);
    _clips = std::move(clips);
    if (same)
    {
        if (_currentClip)
        {
            auto it = std::find_if(_clips->begin(), _clips->end(),
                                   [&](const AudioClipWithSettings& e) { return e.Clip() == _currentClip->Clip(); });
            if (it != _clips->end())
            {
                // The clips match but their volumes may not, so the playing clip takes its new
                // entry and the ramp below heads for the new maximum.
                _currentClip = *it;
            }
        }
        if (_currentClip && _source)
        {
            StartRoutine(SmoothChangeVolume(_source->Volume(), _currentClip->MaxVolume()));
        }
        return;
    }
    StopAllRoutines();
    StartRoutine(MusicRoutine());
}

void MusicPlayer::StopMusic()
{
    StopAllRoutines();
    if (_source)
    {
        _source->Stop();
    }
    _clips.reset();
}

void MusicPlayer::SmoothStopMusic()
{
    if (!_currentClip || !_source)
    {
        return;
    }
    StopAllRoutines();
    _clips.reset();
    StartRoutine(SmoothChangeVolume(_source->Volume(), 0.0f, [this] { StopMusic(); }));
}

Engine::Routine MusicPlayer::MusicRoutine()
{
    int counter = 0;
    while (_clips && !_clips->empty())
    {
        Engine::Routine clip = PlayRandomClip(counter == 0);
        co_yield clip;
        ++counter;
    }
}

Engine::Routine MusicPlayer::PlayRandomClip(bool smoothChange)
{
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_clips->size())));
    // A copy, because PlayMusic can replace _clips with an equal playlist while this routine is
    // waiting.
    AudioClipWithSettings entry = (*_clips)[index];
    if (smoothChange && _source->IsPlaying())
    {
        Engine::Routine fadeOut = SmoothChangeVolume(_source->Volume(), 0.0f);
        co_yield fadeOut;
    }
    _currentClip = entry;
    _source->Stop();
    co_yield Engine::Wait::Frame{};
    _source->SetClip(entry.Clip());
    _source->Play();
    // Started beside this routine rather than awaited, so the wait below counts from the start of
    // the clip: with the default fade of 1.5 seconds a 10 second clip is cut after 7, and a 2
    // second one, where 2 - 3 is negative, plays its full 2.
    StartRoutine(SmoothChangeVolume(0.0f, entry.MaxVolume()));
    const float length = entry.Clip() ? entry.Clip()->Length : 0.0f;
    // Cut before the end to leave room for the next fade; a clip too short for that plays to its end, so that
    // the playlist does not restart a new clip every frame.
    float wait = length - 2.0f * _smoothChangeTime;
    if (wait <= 0.0f)
    {
        wait = length;
    }
    if (wait <= 0.0f)
    {
        co_yield Engine::Wait::Frame{};
    }
    else
    {
        co_yield Engine::Wait::Seconds{wait};
    }
}

Engine::Routine MusicPlayer::SmoothChangeVolume(float from, float to, std::function<void()> onCompleted)
{
    float elapsed = 0.0f;
    while (elapsed < _smoothChangeTime)
    {
        elapsed += Engine::Time::DeltaTime();
        const float ratio = std::clamp(elapsed / _smoothChangeTime, 0.0f, 1.0f);
        if (_source)
        {
            // A fade from 0.8 to 0 over 1.5 seconds stands at 0.4 after 0.75 seconds.
            _source->SetVolume(from + (to - from) * ratio);
        }
        co_yield Engine::Wait::Frame{};
    }
    if (_source)
    {
        _source->SetVolume(to);
    }
    if (onCompleted)
    {
        onCompleted();
    }
}

bool MusicPlayer::SameClips(const std::vector<AudioClipWithSettings>& a, const std::vector<AudioClipWithSettings>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const AudioClipWithSettings& x, const AudioClipWithSettings& y)
                                              { return x.Clip() == y.Clip(); });
}
} // namespace Hollin::AudioService
