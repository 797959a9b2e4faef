#pragma once

#include "Ui/SettingsPopup/OnOffSettings.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::SettingsPopup
{
// Binds one user setting to an on/off widget: the widget shows the stored value on every enable, and a click
// writes the setting at once.
class SettingButton : public Engine::Component
{
public:
    // The widget is set before the binding wakes.
    void SetTumbler(OnOffSettings* tumbler) { _tumbler = tumbler; }
    void SetState(bool isEnabled);

protected:
    void Awake() override;
    void OnEnable() override;

    virtual void OnClickChangeState(bool state) = 0;
    [[nodiscard]] virtual bool IsSettingEnabled() const = 0;

private:
    Engine::Ref<OnOffSettings> _tumbler;
};
} // namespace Ui::SettingsPopup
