/*
 * Adapts the fight's audio interface to the general audio service, so fight code depends on the
 * interface alone. The service arrives through the constructor, as the Inject alias declares.
 */
#pragma once

#include <memory>

#include "Core/ActionStage/IFightAudio.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/DI/Ctor.h"

namespace Core::ActionStage
{
// The fight's one-shot sounds through the game's audio service; empty clips are skipped.
class AudioServiceFightAudio final : public IFightAudio
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::AudioService::IAudioService>>;

    explicit AudioServiceFightAudio(std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
        : _audioService(std::move(audioService))
    {
    }

    void PlayOneShot(const Engine::AudioClipPtr& clip) override
    {
        // A missing service is tolerated like an empty clip: the call simply plays nothing.
        if (clip && _audioService)
        {
            _audioService->PlayOneShot(clip);
        }
    }

private:
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Core::ActionStage
