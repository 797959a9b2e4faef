/*
 * Holds an audio service and a clip, which arrive separately through Construct and SetClip and
 * come together at each enable.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Ui
{
// Plays a sound each time its popup is enabled.
class PopupSounds : public Engine::DI::Injectable<PopupSounds>
{
public:
    void Construct(std::shared_ptr<AudioService::IAudioService> audioService)
    {
        _audioService = std::move(audioService);
    }
    // Read at each enable, so a changed clip is heard from the next one on.
    void SetClip(Engine::AudioClipPtr onEnable) { _onEnable = std::move(onEnable); }

protected:
    void OnEnable() override;

private:
    Engine::AudioClipPtr _onEnable;
    std::shared_ptr<AudioService::IAudioService> _audioService;
};
} // namespace Hollin::Ui
