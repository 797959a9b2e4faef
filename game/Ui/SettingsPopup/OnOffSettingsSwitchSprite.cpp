/*
 * Shows one object and hides the other by IsEnabled; the swap is instant, so force changes
 * nothing.
 */
#include "Ui/SettingsPopup/OnOffSettingsSwitchSprite.h"

namespace Ui::SettingsPopup
{
void OnOffSettingsSwitchSprite::UpdateContent(bool /*force*/)
{
    if (auto* active = _active.Get())
    {
        active->SetActive(IsEnabled);
    }
    if (auto* inactive = _inactive.Get())
    {
        inactive->SetActive(!IsEnabled);
    }
}
} // namespace Ui::SettingsPopup
