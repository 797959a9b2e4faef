/*
 * Stores a playlist and hands it to the audio service from Construct, so injection itself starts
 * the music.
 */
#pragma once

#include <memory>
#include <vector>

#include "Hollin/AudioService/AudioClipWithSettings.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/DI/Injectable.h"

namespace Hollin::AudioService
{
// Plays its scene's playlist once, when its services are injected.
class SceneMusic : public Engine::DI::Injectable<SceneMusic>
{
public:
    // Must come before Construct, which passes on the list held at that moment; a later call only
    // replaces the stored copy.
    void SetClips(std::vector<AudioClipWithSettings> clips) { _clips = std::move(clips); }
    void Construct(std::shared_ptr<IAudioService> audioService)
    {
        _audioService = std::move(audioService);
        _audioService->PlayMusic(_clips);
    }

private:
    std::vector<AudioClipWithSettings> _clips;
    std::shared_ptr<IAudioService> _audioService;
};
} // namespace Hollin::AudioService
