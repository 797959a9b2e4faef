/*
 * Builds the objects the audio service plays through and stores the tables it reads. ResetLayout
 * clears the children, creates both source objects and then points the references at them, so it
 * can run again on the same root.
 */
#include "Hollin/AudioService/AudioServiceComponent.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Hollin::AudioService
{
void AudioServiceComponent::ResetLayout()
{
    auto& root = GetGameObject();
    auto& transform = root.GetTransform();
    while (transform.ChildCount() > 0)
    {
        // The removal has to be immediate: the loop ends only when ChildCount drops.
        Engine::Object::DestroyImmediate(&transform.GetChild(transform.ChildCount() - 1).GetGameObject());
    }
    auto& sound = Engine::GameObject::Create("Sound Source", root.GetTransform());
    auto& soundSource = sound.AddComponent<Engine::AudioSource>();
    soundSource.SetLoop(false);
    soundSource.SetPlayOnAwake(false);
    auto& music = Engine::GameObject::Create("Music Source", root.GetTransform());
    auto& musicSource = music.AddComponent<Engine::AudioSource>();
    musicSource.SetLoop(true);
    musicSource.SetPlayOnAwake(false);
    auto& player = music.AddComponent<MusicPlayer>();
    player.SetAudioSource(musicSource);
    // The root survives the clearing above, so a second run would otherwise add a second listener.
    if (root.GetComponent<Engine::AudioListener>() == nullptr)
    {
        root.AddComponent<Engine::AudioListener>();
    }
    _soundSource = soundSource;
    _musicSource = musicSource;
    _musicPlayer = player;
}

// Leaves ClipVolumes() as it is; AudioService fills that map when constructed.
void AudioServiceComponent::SetTables(std::shared_ptr<const CommonSounds> commonSounds,
                                      std::shared_ptr<const VolumeConfig> volumeConfig)
{
    _commonSounds = std::move(commonSounds);
    _volumeConfig = std::move(volumeConfig);
}
} // namespace Hollin::AudioService
