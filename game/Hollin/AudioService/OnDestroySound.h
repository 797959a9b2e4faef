/*
 * Hands the clip to the shared audio service as the object goes away, rather than to a source on
 * the object being destroyed.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Hollin::AudioService
{
// Plays its clip when it is destroyed.
class OnDestroySound : public Engine::DI::Injectable<OnDestroySound>
{
public:
    void Construct(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    void SetClip(Engine::AudioClipPtr clip) { _clip = std::move(clip); }

protected:
    void OnDestroy() override
    {
        // An object destroyed before its injection has no service yet and goes silently.
        if (_audioService)
        {
            _audioService->PlayOneShot(_clip);
        }
    }

private:
    Engine::AudioClipPtr _clip;
    std::shared_ptr<IAudioService> _audioService;
};
} // namespace Hollin::AudioService
