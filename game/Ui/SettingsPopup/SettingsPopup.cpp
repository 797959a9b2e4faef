/*
 * Shows the popup by activating its object first and then filling in the version text, if a label
 * was set.
 */
#include "Ui/SettingsPopup/SettingsPopup.h"

#include <string>

#include "Ui/SettingsPopup/ApplicationVersion.h"
#include "engine/Core/GameObject.h"

namespace Ui::SettingsPopup
{
void SettingsPopup::Show()
{
    GetGameObject().SetActive(true);
    if (auto* label = _labelVersion.Get())
    {
        label->SetText("v " + std::string(ApplicationVersion::kText));
    }
}
} // namespace Ui::SettingsPopup
