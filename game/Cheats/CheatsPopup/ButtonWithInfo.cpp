/*
 * Connects the info button to a popup that shows the stored message. The main button is only held
 * for others to fetch; its click is not handled here.
 */
#include "Cheats/CheatsPopup/ButtonWithInfo.h"

#include "Cheats/CheatsPopup/CheatInfoPopup.h"
#include "engine/Ui/Button.h"

namespace Cheats::CheatsPopup
{
void ButtonWithInfo::Setup(Engine::Ref<Engine::Button> mainButton, Engine::Ref<Engine::Button> infoButton,
                           Engine::Ref<CheatInfoPopup> infoPopup, std::string message)
{
    _mainButton = std::move(mainButton);
    _infoButton = std::move(infoButton);
    _cheatInfoPopup = std::move(infoPopup);
    _message = std::move(message);
}

void ButtonWithInfo::Awake()
{
    // The button is read once, so Setup must run before Awake for the info click to work.
    if (Engine::Button* info = _infoButton.Get())
    {
        info->OnClick().Add(this, &ButtonWithInfo::ShowInfo);
    }
}

void ButtonWithInfo::ShowInfo()
{
    if (CheatInfoPopup* popup = _cheatInfoPopup.Get())
    {
        popup->Show(_message);
    }
}
} // namespace Cheats::CheatsPopup
