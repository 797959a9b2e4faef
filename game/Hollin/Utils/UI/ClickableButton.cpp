#include "Hollin/Utils/UI/ClickableButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"

namespace Hollin::Utils
{
void ClickableButton::Awake()
{
    Engine::Button* button = GetComponent<Engine::Button>();
    if (button == nullptr)
    {
        Engine::Log::ErrorF("'{}' needs a Button on its object to be clicked", GetGameObject().Name());
        return;
    }
    _button = button;
    button->OnClick().Add(this, &ClickableButton::HandleClick);
}

void ClickableButton::TriggerClick()
{
    HandleClick();
}

void ClickableButton::HandleClick()
{
    OnClicked();
    if (Clicked.HasSubscribers())
    {
        Clicked.Raise();
    }
}
} // namespace Hollin::Utils
