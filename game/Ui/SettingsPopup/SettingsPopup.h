#pragma once

#include "Hollin/Ui/PopupManager/Popup.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::SettingsPopup
{
// Music, sound and vibration switches, the version and the privacy page.
class SettingsPopup : public Hollin::Ui::Popup
{
public:
    void SetVersionLabel(Engine::Text* label) { _labelVersion = label; }
    // Activates the popup and writes "v <version>".
    void Show() override;

private:
    Engine::Ref<Engine::Text> _labelVersion;
};
} // namespace Ui::SettingsPopup
