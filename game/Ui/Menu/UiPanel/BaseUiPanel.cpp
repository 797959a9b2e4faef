/*
 * Holds a panel's selection and finds its rect transform on first use. Select and Unselect both go
 * through SetIsSelected, the one place that writes the flag.
 */
#include "Ui/Menu/UiPanel/BaseUiPanel.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
Engine::RectTransform& BaseUiPanel::RectTransform()
{
    if (_rectTransform.Get() == nullptr)
    {
        auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
        if (rect == nullptr)
        {
            // An object without a rect transform is a setup error, so it throws here instead of
            // returning a bad reference.
            throw std::logic_error("Panel " + GetGameObject().Name() + " has no rect transform");
        }
        _rectTransform = rect;
    }
    return *_rectTransform.Get();
}

void BaseUiPanel::Select()
{
    if (!_isSelected)
    {
        SetIsSelected(true);
    }
}

void BaseUiPanel::Unselect()
{
    if (_isSelected)
    {
        SetIsSelected(false);
    }
}

void BaseUiPanel::SetIsSelected(bool selected)
{
    if (_isSelected == selected)
    {
        return;
    }
    // Set before raising, so a handler that reads IsSelected sees the new state.
    _isSelected = selected;
    if (selected)
    {
        Selected.Raise();
    }
    else
    {
        Unselected.Raise();
    }
}
} // namespace Ui::Menu
