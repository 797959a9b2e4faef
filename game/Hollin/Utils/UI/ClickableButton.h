#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"

namespace Hollin::Utils
{
// The base of the game's one-action buttons: listens to the UI button on its object (which clicks only while
// interactable) and runs OnClicked, then raises Clicked.
class ClickableButton : public Engine::Component
{
public:
    // Raised after every handled click; read after OnClicked returns, so a subscriber it adds hears this click.
    Engine::Event<> Clicked;

    [[nodiscard]] Engine::Button* Button() const { return _button.Get(); }

    // Exactly what a click does, whatever the interactable switch says (tutorials press buttons this way).
    void TriggerClick();

protected:
    // Finds the UI button and listens to it for the component's whole life.
    void Awake() override;
    // What the button does. An exception here stops the click: Clicked is not raised.
    virtual void OnClicked() = 0;

private:
    void HandleClick();

    Engine::Ref<Engine::Button> _button;
};
} // namespace Hollin::Utils
