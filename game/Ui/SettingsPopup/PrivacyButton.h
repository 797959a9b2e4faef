#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Button.h"

namespace Ui::SettingsPopup
{
// Opens the privacy page in the system browser.
class PrivacyButton : public Engine::Component
{
public:
    static constexpr const char* PRIVACY_URL = "https://cogfort.example.org/privacy";

    void SetButton(Engine::Button* button) { _button = button; }

protected:
    void Start() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
};
} // namespace Ui::SettingsPopup
