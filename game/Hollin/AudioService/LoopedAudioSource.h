/*
 * Wraps a source whose mute flag follows the settings, while clip and playback stay in the
 * caller's hands; without a source SetClip and Play do nothing.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioSettings.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Subscription.h"

namespace Hollin::AudioService
{
// An audio source of its own that follows the sound switch.
class LoopedAudioSource : public Engine::DI::Injectable<LoopedAudioSource>
{
public:
    // Call before Construct, which looks for a source on its own game object when none is set and
    // mutes the one it then holds.
    void SetSoundSource(Engine::AudioSource& source) { _soundSource = source; }
    void Construct(std::shared_ptr<IAudioSettings> audioSettings);
    void SetClip(Engine::AudioClipPtr clip);
    void Play(bool isPlaying);

private:
    void UpdateMute();

    Engine::Ref<Engine::AudioSource> _soundSource;
    std::shared_ptr<IAudioSettings> _audioSettings;
    Engine::Subscription _muteSubscription;
};
} // namespace Hollin::AudioService
