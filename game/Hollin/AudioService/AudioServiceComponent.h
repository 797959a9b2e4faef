#pragma once

#include <map>
#include <memory>

#include "Hollin/AudioService/CommonSounds.h"
#include "Hollin/AudioService/MusicPlayer.h"
#include "Hollin/AudioService/VolumeConfig.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Hollin::AudioService
{
// The root of the "AudioService" template: its two sources, the music player and the sound tables.
class AudioServiceComponent : public Engine::Component
{
public:
    // Builds the template's layout: a "Sound Source" that does not loop, a "Music Source" that loops and carries the
    // music player, and a listener on the root. Every child there was is removed first.
    void ResetLayout();
    void SetTables(std::shared_ptr<const CommonSounds> commonSounds, std::shared_ptr<const VolumeConfig> volumeConfig);

    [[nodiscard]] Engine::AudioSource* MusicSource() const { return _musicSource.Get(); }
    [[nodiscard]] Engine::AudioSource* SoundSource() const { return _soundSource.Get(); }
    [[nodiscard]] MusicPlayer* GetMusicPlayer() const { return _musicPlayer.Get(); }
    [[nodiscard]] const std::shared_ptr<const CommonSounds>& GetCommonSounds() const { return _commonSounds; }
    [[nodiscard]] const std::shared_ptr<const VolumeConfig>& GetVolumeConfig() const { return _volumeConfig; }
    [[nodiscard]] std::map<Engine::AudioClipPtr, VolumeConfig::ClipVolume>& ClipVolumes() { return _clipVolumes; }

private:
    Engine::Ref<Engine::AudioSource> _musicSource;
    Engine::Ref<Engine::AudioSource> _soundSource;
    Engine::Ref<MusicPlayer> _musicPlayer;
    std::shared_ptr<const CommonSounds> _commonSounds;
    std::shared_ptr<const VolumeConfig> _volumeConfig;
    std::map<Engine::AudioClipPtr, VolumeConfig::ClipVolume> _clipVolumes;
};
} // namespace Hollin::AudioService
