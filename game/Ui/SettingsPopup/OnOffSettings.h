#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"

namespace Ui::SettingsPopup
{
// An on/off widget: shows a state and reports the player's clicks.
class OnOffSettings : public Engine::Component
{
public:
    // Raised with the new state of every click, before the widget shows it.
    Engine::Event<bool> ChangeStateEvent;
    bool IsEnabled = false;

    // The button is set before the widget wakes.
    void SetButton(Engine::Button* button) { _button = button; }
    // Shows the state at once.
    void SetState(bool state);
    // Shows IsEnabled: at once when forced, otherwise as the widget animates a change.
    virtual void UpdateContent(bool force) = 0;

protected:
    void Awake() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
};
} // namespace Ui::SettingsPopup
