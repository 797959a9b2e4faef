/*
 * Plays one-shots and music through the sources of an AudioServiceComponent and keeps their mute
 * flags in step with the audio settings. Construction fills the clip volume map from the volume
 * table, and GetVolume reads it for one-shots and for PlayMusicClips. Sound ids are turned into
 * clips by FindCommonClip and then take the same path as clips. Sources and player are fetched
 * from the component at each use, and a call does nothing to one that is absent.
 */
#include "Hollin/AudioService/AudioService.h"

#include <cmath>
#include <stdexcept>

#include "engine/Async/Awaiters.h"
#include "engine/Log/Log.h"

namespace Hollin::AudioService
{
AudioService::AudioService(AudioServiceComponent& component, std::shared_ptr<IAudioSettings> audioSettings)
    : _component(component), _audioSettings(std::move(audioSettings))
{
    InitVolumes();
    _musicSubscription = _audioSettings->MusicStateChanged().Subscribe([this] { UpdateMute(); });
    _soundSubscription = _audioSettings->SoundStateChanged().Subscribe([this] { UpdateMute(); });
    UpdateMute();
}

void AudioService::InitVolumes()
{
    auto& volumes = _component->ClipVolumes();
    // The map lives in the component, so whatever an earlier service left there is dropped first.
    volumes.clear();
    const auto& config = _component->GetVolumeConfig();
    // Without a table the map stays empty and GetVolume answers 1 for every clip.
    if (!config)
    {
        return;
    }
    for (const auto& entry : config->Volumes())
    {
        // A clip listed twice is a table mistake; it must not take the whole audio install (and the boot) down.
        if (!volumes.emplace(entry.Clip, entry).second)
        {
            Engine::Log::Error("Clip listed twice in the volume table, the first entry is kept: " +
                               (entry.Clip ? entry.Clip->Name : std::string("none")));
        }
    }
}

void AudioService::UpdateMute()
{
    if (auto* sound = _component->SoundSource())
    {
        sound->SetMute(_audioSettings->SoundMuted());
    }
    if (auto* music = _component->MusicSource())
    {
        music->SetMute(_audioSettings->MusicMuted());
    }
}

// True silences both sources whatever the settings say; false returns to the settings, so music
// switched off there stays muted. The forced state is not stored, and the next settings change
// applies the settings again.
void AudioService::SetMuted(bool isMuted)
{
    if (!isMuted)
    {
        UpdateMute();
        return;
    }
    if (auto* sound = _component->SoundSource())
    {
        sound->SetMute(true);
    }
    if (auto* music = _component->MusicSource())
    {
        music->SetMute(true);
    }
}

std::shared_ptr<const CommonSounds> AudioService::GetCommonSounds() const
{
    return _component->GetCommonSounds();
}

float AudioService::GetVolume(const Engine::AudioClipPtr& clip) const
{
    const auto& volumes = _component->ClipVolumes();
    auto it = volumes.find(clip);
    return it == volumes.end() ? 1.0f : it->second.Volume;
}

Engine::AudioClipPtr AudioService::FindCommonClip(const std::string& commonSoundId) const
{
    const auto& sounds = _component->GetCommonSounds();
    return sounds ? sounds->FindClip(commonSoundId) : nullptr;
}

void AudioService::PlayOneShot(const Engine::AudioClipPtr& clip)
{
    // Tests the setting, not the source's flag, so a clip is still handed to a source that
    // SetMuted has silenced.
    if (_audioSettings->SoundMuted() || !clip)
    {
        return;
    }
    if (auto* sound = _component->SoundSource())
    {
        sound->PlayOneShot(clip, GetVolume(clip));
    }
}

void AudioService::PlayOneShot(const std::string& commonSoundId)
{
    PlayOneShot(FindCommonClip(commonSoundId));
}

Engine::Task<> AudioService::PlayOneShotAsync(std::string commonSoundId)
{
    return PlayOneShotAsync(FindCommonClip(commonSoundId));
}

Engine::Task<> AudioService::PlayOneShotAsync(Engine::AudioClipPtr clip)
{
    PlayOneShot(clip);
    // PlayOneShot ignores a missing clip, but here there would be no length to wait for.
    if (!clip)
    {
        throw std::invalid_argument("No clip to play");
    }
    // A Length of 1.5 waits 1500 milliseconds. The wait also runs when sound is muted, so callers
    // keep their timing.
    const float milliseconds = clip->Length * 1000.0f;
    co_await Engine::Delay(static_cast<int>(std::nearbyint(milliseconds)));
}

void AudioService::PlayMusic(std::vector<AudioClipWithSettings> clips)
{
    if (auto* player = _component->GetMusicPlayer())
    {
        player->PlayMusic(std::move(clips));
    }
}

void AudioService::PlayMusicClips(const std::vector<Engine::AudioClipPtr>& clips)
{
    std::vector<AudioClipWithSettings> playlist;
    playlist.reserve(clips.size());
    for (const auto& clip : clips)
    {
        if (!clip)
        {
            // One missing clip rejects the whole list before PlayMusic is reached, leaving the
            // current music untouched.
            throw std::invalid_argument("A playlist clip is not set");
        }
        playlist.emplace_back(clip, GetVolume(clip));
    }
    PlayMusic(std::move(playlist));
}
} // namespace Hollin::AudioService
