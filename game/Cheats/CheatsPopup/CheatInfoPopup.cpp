/*
 * Shows a note by activating its object and hides it by deactivating it after a delay.
 */
#include "Cheats/CheatsPopup/CheatInfoPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Routines/Wait.h"
#include "engine/Ui/Text.h"

namespace Cheats::CheatsPopup
{
void CheatInfoPopup::Show(const std::string& message)
{
    GetGameObject().SetActive(true);
    if (Engine::Text* label = _label.Get())
    {
        label->SetText(message);
    }
    // With the default 3 seconds, calls at 0 s and 2 s hide the note at 3 s.
    StartRoutine(HideLater());
}

Engine::Routine CheatInfoPopup::HideLater()
{
    co_yield Engine::Wait::Seconds{_hideDelay};
    GetGameObject().SetActive(false);
}
} // namespace Cheats::CheatsPopup
