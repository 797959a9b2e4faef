/*
 * Subscribes the button in Start and opens the privacy page on a click; without a button nothing
 * is subscribed.
 */
#include "Ui/SettingsPopup/PrivacyButton.h"

#include "engine/System/SystemServices.h"

namespace Ui::SettingsPopup
{
void PrivacyButton::Start()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &PrivacyButton::OnClick);
    }
}

void PrivacyButton::OnClick()
{
    Engine::SystemServices::OpenUrl(PRIVACY_URL);
}
} // namespace Ui::SettingsPopup
