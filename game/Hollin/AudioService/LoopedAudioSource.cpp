/*
 * Carries the sound switch over to one audio source: Construct finds the source, subscribes to the
 * switch and applies it once, and later changes arrive through UpdateMute.
 */
#include "Hollin/AudioService/LoopedAudioSource.h"

#include "engine/Core/GameObject.h"

namespace Hollin::AudioService
{
void LoopedAudioSource::Construct(std::shared_ptr<IAudioSettings> audioSettings)
{
    _audioSettings = std::move(audioSettings);
    if (!_soundSource)
    {
        _soundSource = GetGameObject().GetComponent<Engine::AudioSource>();
    }
    _muteSubscription = _audioSettings->SoundStateChanged().Subscribe(this, [this] { UpdateMute(); });
    // The event tells only of later changes, so the present flag has to be applied here; a game
    // started muted would otherwise be heard.
    UpdateMute();
}

void LoopedAudioSource::SetClip(Engine::AudioClipPtr clip)
{
    if (auto* source = _soundSource.Get())
    {
        source->SetClip(std::move(clip));
    }
}

void LoopedAudioSource::Play(bool isPlaying)
{
    if (auto* source = _soundSource.Get())
    {
        if (isPlaying)
        {
            source->Play();
        }
        else
        {
            source->Stop();
        }
    }
}

void LoopedAudioSource::UpdateMute()
{
    if (auto* source = _soundSource.Get())
    {
        source->SetMute(_audioSettings->SoundMuted());
    }
}
} // namespace Hollin::AudioService
