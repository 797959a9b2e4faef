/*
 * Keeps an on/off value, flipped by clicks or set by code. Apply updates the check graphic before
 * notifying, so listeners see a consistent toggle.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Ui/Graphic.h"

namespace Engine
{
void Toggle::SetIsOn(bool isOn)
{
    Apply(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    Apply(isOn, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    _check = graphic;
    // Brings the new graphic into line with the current state, which is no change to report.
    Apply(_isOn, false);
}

void Toggle::Apply(bool isOn, bool notify)
{
    bool changed = isOn != _isOn;
    _isOn = isOn;
    if (auto* check = _check.Get())
    {
        check->SetEnabled(_isOn);
    }
    if (changed && notify)
    {
        OnValueChanged.Raise(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        SetIsOn(!_isOn);
    }
}
} // namespace Engine
