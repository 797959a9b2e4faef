#pragma once

#include <memory>
#include <vector>

#include "Hollin/AudioService/AudioClipWithSettings.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/DI/Injectable.h"

namespace Hollin::AudioService
{
// Plays its playlist each time it is enabled (an equal playlist goes on without a restart).
class OnEnableMusic : public Engine::DI::Injectable<OnEnableMusic>
{
public:
    void Construct(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    void SetClips(std::vector<AudioClipWithSettings> clips) { _clips = std::move(clips); }

protected:
    void OnEnable() override
    {
        if (_audioService)
        {
            _audioService->PlayMusic(_clips);
        }
    }

private:
    std::vector<AudioClipWithSettings> _clips;
    std::shared_ptr<IAudioService> _audioService;
};
} // namespace Hollin::AudioService
