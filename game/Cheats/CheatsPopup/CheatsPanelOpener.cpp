/*
 * A click and the key both end in OnClicked, which toggles the popup; with no popup to resolve,
 * either does nothing.
 */
#include "Cheats/CheatsPopup/CheatsPanelOpener.h"

#include "Cheats/CheatsPopup/CheatsMainPopup.h"
#include "engine/Input/Input.h"

namespace Cheats::CheatsPopup
{
void CheatsPanelOpener::OnClicked()
{
    if (CheatsMainPopup* popup = _popup.Get())
    {
        popup->Toggle();
    }
}

void CheatsPanelOpener::Update()
{
    if (_key != Engine::KeyCode::None && Engine::Input::GetKeyDown(_key))
    {
        OnClicked();
    }
}
} // namespace Cheats::CheatsPopup
