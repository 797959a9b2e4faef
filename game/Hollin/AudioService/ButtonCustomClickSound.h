/*
 * Gives a button a click sound from a clip held here, bypassing the common sound table. Construct
 * supplies the service, and Awake attaches the handler to the button set by then.
 */
#pragma once

#include <memory>

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Button.h"

namespace Hollin::AudioService
{
// Plays its own clip on every click of its button.
class ButtonCustomClickSound : public Engine::DI::Injectable<ButtonCustomClickSound>
{
public:
    void Construct(std::shared_ptr<IAudioService> audioService) { _audioService = std::move(audioService); }
    void SetButton(Engine::Button& button) { _button = button; }
    // Read at each click; while unset, AudioService::PlayOneShot returns early and nothing plays.
    void SetClip(Engine::AudioClipPtr clip) { _clip = std::move(clip); }

protected:
    void Awake() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::AudioClipPtr _clip;
    std::shared_ptr<IAudioService> _audioService;
};
} // namespace Hollin::AudioService
