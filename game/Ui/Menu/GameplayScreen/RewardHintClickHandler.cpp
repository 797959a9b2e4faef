/*
 * Turns a button click into HintEvent, carrying the stored rewards and the button's transform, or
 * the component's own if there is no button.
 */
#include "Ui/Menu/GameplayScreen/RewardHintClickHandler.h"

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
void RewardHintClickHandler::Awake()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &RewardHintClickHandler::OnClickShowHint);
    }
}

void RewardHintClickHandler::OnClickShowHint()
{
    auto* button = _button.Get();
    HintEvent.Raise(button != nullptr ? button->GetTransform() : GetTransform(), _rewards);
}
} // namespace Ui::Menu
