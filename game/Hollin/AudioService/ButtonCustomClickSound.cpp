/*
 * Attaches to a button's click event in Awake and plays the component's own clip through the audio
 * service.
 */
#include "Hollin/AudioService/ButtonCustomClickSound.h"

#include "engine/Core/GameObject.h"

namespace Hollin::AudioService
{
void ButtonCustomClickSound::Awake()
{
    // A button set before Awake wins.
    if (!_button)
    {
        _button = GetGameObject().GetComponent<Engine::Button>();
    }
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &ButtonCustomClickSound::OnClick);
    }
}

void ButtonCustomClickSound::OnClick()
{
    if (_audioService)
    {
        _audioService->PlayOneShot(_clip);
    }
}
} // namespace Hollin::AudioService
