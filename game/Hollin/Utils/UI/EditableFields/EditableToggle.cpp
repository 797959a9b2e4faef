/*
 * Passes a toggle's changes to one stored callback, which each Init replaces.
 */
#include "Hollin/Utils/UI/EditableFields/EditableToggle.h"

#include "engine/Ui/Toggle.h"

namespace Hollin::Utils
{
void EditableToggle::Awake()
{
    if (Engine::Toggle* toggle = _toggle.Get())
    {
        toggle->OnValueChanged.Add(this, &EditableToggle::OnToggleChanged);
    }
}

void EditableToggle::Init(bool value, Callback onChanged)
{
    _onChanged = std::move(onChanged);
    if (Engine::Toggle* toggle = _toggle.Get())
    {
        // Set without notify because the callback is already stored and would otherwise report the
        // initial value as a change.
        toggle->SetIsOnWithoutNotify(value);
    }
}

void EditableToggle::OnToggleChanged(bool isOn)
{
    if (_onChanged)
    {
        _onChanged(isOn);
    }
}
} // namespace Hollin::Utils
