/*
 * Gives a button a click sound by id, leaving the choice of clip to the audio service's sound
 * table. Construct supplies the service and Awake attaches the handler; without a service a click
 * does nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/AudioService/CommonSoundIds.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Button.h"

namespace Hollin::AudioService
{
// Plays a common sound on every click of its button.
class ButtonClickSound : public Engine::DI::Injectable<ButtonClickSound>
{
public:
    void Construct(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    // Call before Awake, the only place where the handler is attached.
    void SetButton(Engine::Button& button) { _button = button; }
    void SetSoundId(std::string soundId) { _soundId = std::move(soundId); }

protected:
    void Awake() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    std::string _soundId = CommonSoundIds::ButtonClick;
    std::shared_ptr<IAudioService> _audioService;
};
} // namespace Hollin::AudioService
