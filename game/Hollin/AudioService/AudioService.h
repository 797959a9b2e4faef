/*
 * Joins the component that holds the audio sources with the settings that decide whether they are
 * muted. Playback goes out to the component's sources and music player, while two subscriptions
 * bring setting changes back to the mute flags. The Inject alias lists the constructor's arguments
 * in order, so the two must change together.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/AudioServiceComponent.h"
#include "Hollin/AudioService/IAudioService.h"
#include "Hollin/AudioService/IAudioSettings.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::AudioService
{
class AudioService : public IAudioService
{
public:
    using Inject = Engine::DI::Ctor<AudioServiceComponent&, std::shared_ptr<IAudioSettings>>;

    AudioService(AudioServiceComponent& component, std::shared_ptr<IAudioSettings> audioSettings);
    // The subscription callbacks capture this, so a copied service would hold callbacks bound to
    // the original.
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    void PlayMusic(std::vector<AudioClipWithSettings> clips) override;
    void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& clips) override;
    void PlayOneShot(const Engine::AudioClipPtr& clip) override;
    void PlayOneShot(const std::string& commonSoundId) override;
    Engine::Task<> PlayOneShotAsync(std::string commonSoundId) override;
    Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr clip) override;
    void SetMuted(bool isMuted) override;

    [[nodiscard]] std::shared_ptr<const CommonSounds> GetCommonSounds() const;
    // The clip's table volume, 1 when it has none.
    [[nodiscard]] float GetVolume(const Engine::AudioClipPtr& clip) const;

private:
    // Called only from the constructor, so the component's tables must be set before the service
    // is built for their volumes to count.
    void InitVolumes();
    void UpdateMute();
    [[nodiscard]] Engine::AudioClipPtr FindCommonClip(const std::string& commonSoundId) const;

    Engine::Ref<AudioServiceComponent> _component;
    std::shared_ptr<IAudioSettings> _audioSettings;
    Engine::Subscription _musicSubscription;
    Engine::Subscription _soundSubscription;
};
} // namespace Hollin::AudioService
