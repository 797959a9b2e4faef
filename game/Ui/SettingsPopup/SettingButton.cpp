/*
 * Carries the switch's clicks to the derived setting and the stored value back to the switch;
 * while no widget is set, neither has any effect.
 */
#include "Ui/SettingsPopup/SettingButton.h"

namespace Ui::SettingsPopup
{
void SettingButton::Awake()
{
    if (auto* tumbler = _tumbler.Get())
    {
        tumbler->ChangeStateEvent.Add(this, &SettingButton::OnClickChangeState);
    }
}

void SettingButton::OnEnable()
{
    SetState(IsSettingEnabled());
}

void SettingButton::SetState(bool isEnabled)
{
    if (auto* tumbler = _tumbler.Get())
    {
        tumbler->IsEnabled = isEnabled;
        tumbler->UpdateContent(true);
    }
}
} // namespace Ui::SettingsPopup
