/*
 * Ties a UI toggle to the game pauser in both directions. A user's change goes to the pauser, and
 * enabling the component copies the pauser's state back to the toggle.
 */
#include "Cheats/CoreCheats/PauseToggle.h"

#include "Core/GamePauser/IGamePauser.h"
#include "engine/Ui/Toggle.h"

namespace Cheats::CoreCheats
{
void PauseToggle::Awake()
{
    if (Engine::Toggle* toggle = _toggle.Get())
    {
        toggle->OnValueChanged.Add(this, &PauseToggle::OnToggled);
    }
}

void PauseToggle::OnEnable()
{
    if (Engine::Toggle* toggle = _toggle.Get(); toggle != nullptr && _pauser)
    {
        // Set without notifying, so that showing the state does not itself count as a toggle and
        // call Pause again.
        toggle->SetIsOnWithoutNotify(_pauser->IsPaused());
    }
}

void PauseToggle::OnToggled(bool isOn)
{
    _pauser->Pause(isOn);
}
} // namespace Cheats::CoreCheats
