/*
 * Holds a selected and a locked flag and turns them into one visible view out of three. A click
 * changes neither flag: it only raises Clicked, and the listener decides whether the selection
 * moves.
 */
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
namespace
{
void Show(const Engine::Ref<Engine::GameObject>& view, bool shown)
{
    if (auto* object = view.Get())
    {
        object->SetActive(shown);
    }
}
} // namespace

void BottomPanelButton::Setup(Engine::Button* button, Engine::GameObject* selectedView,
                              Engine::GameObject* unselectedView, Engine::GameObject* closedView)
{
    _button = button;
    _selectedView = selectedView;
    _unselectedView = unselectedView;
    _closedView = closedView;
}

void BottomPanelButton::Awake()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &BottomPanelButton::OnClick);
    }
}

void BottomPanelButton::OnClick()
{
    if (!_isLocked)
    {
        // Passes itself, so one handler can serve several buttons.
        Clicked.Raise(*this);
    }
}

void BottomPanelButton::SetSelected(bool selected)
{
    _isSelected = selected;
    UpdateView();
}

void BottomPanelButton::SetLocked(bool isLocked)
{
    _isLocked = isLocked;
    UpdateView();
}

void BottomPanelButton::UpdateView()
{
    // The lock wins over the selection: selected and locked shows only the closed view, and
    // unlocking brings the selected view back.
    Show(_closedView, _isLocked);
    Show(_selectedView, _isSelected && !_isLocked);
    Show(_unselectedView, !_isSelected && !_isLocked);
}
} // namespace Ui::Menu
