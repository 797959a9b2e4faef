/*
 * Keeps the on/off state: SetState draws it without raising the event, while a click flips it,
 * raises the event and then draws.
 */
#include "Ui/SettingsPopup/OnOffSettings.h"

namespace Ui::SettingsPopup
{
void OnOffSettings::Awake()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &OnOffSettings::OnClick);
    }
}

void OnOffSettings::SetState(bool state)
{
    IsEnabled = state;
    UpdateContent(true);
}

void OnOffSettings::OnClick()
{
    IsEnabled = !IsEnabled;
    ChangeStateEvent.Raise(IsEnabled);
    UpdateContent(false);
}
} // namespace Ui::SettingsPopup
