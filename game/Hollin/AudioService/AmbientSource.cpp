/*
 * Mirrors the music mute setting onto one audio source, from injection onwards.
 */
#include "Hollin/AudioService/AmbientSource.h"

#include "engine/Core/GameObject.h"

namespace Hollin::AudioService
{
void AmbientSource::Construct(std::shared_ptr<IAudioSettings> audioSettings)
{
    _audioService = std::move(audioSettings);
    // A source given through SetMusicSource before injection wins over the one on this object.
    if (!_musicSource)
    {
        _musicSource = GetGameObject().GetComponent<Engine::AudioSource>();
    }
    _muteSubscription = _audioService->MusicStateChanged().Subscribe(this, [this] { UpdateMute(); });
    // Applies the present state at once instead of waiting for a change.
    UpdateMute();
}

void AmbientSource::UpdateMute()
{
    if (auto* source = _musicSource.Get())
    {
        source->SetMute(_audioService->MusicMuted());
    }
}
} // namespace Hollin::AudioService
