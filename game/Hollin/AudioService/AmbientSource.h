/*
 * Keeps a source outside the audio service muted in step with the music setting, through a
 * subscription taken in Construct.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Subscription.h"

namespace Hollin::AudioService
{
// An audio source of its own that follows the music switch.
class AmbientSource : public Engine::DI::Injectable<AmbientSource>
{
public:
    void SetMusicSource(Engine::AudioSource& source) { _musicSource = source; }
    void Construct(std::shared_ptr<IAudioSettings> audioSettings);

private:
    void UpdateMute();

    Engine::Ref<Engine::AudioSource> _musicSource;
    std::shared_ptr<IAudioSettings> _audioService;
    // Declared after _audioService, so it is destroyed first, while the settings are still held.
    Engine::Subscription _muteSubscription;
};
} // namespace Hollin::AudioService
