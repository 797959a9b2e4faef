/*
 * Raises the click event on a pointer click if the button is active, enabled and interactable.
 */
#include "engine/Ui/Button.h"

namespace Engine
{
void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        _onClick.Raise();
    }
}
} // namespace Engine
