/*
 * Attaches to a button's click event in Awake and plays the chosen sound id through the audio
 * service.
 */
#include "Hollin/AudioService/ButtonClickSound.h"

#include "engine/Core/GameObject.h"

namespace Hollin::AudioService
{
void ButtonClickSound::Awake()
{
    // A button set before Awake wins.
    if (!_button)
    {
        _button = GetGameObject().GetComponent<Engine::Button>();
    }
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &ButtonClickSound::OnClick);
    }
}

void ButtonClickSound::OnClick()
{
    if (_audioService)
    {
        _audioService->PlayOneShot(_soundId);
    }
}
} // namespace Hollin::AudioService
