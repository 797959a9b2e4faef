/*
 * Keeps the bottom buttons and the scroll's panels in step by position: button i stands for panel
 * i. A click scrolls to the panel and moves the selection, while a panel's Selected event moves
 * the selection without scrolling. Awake connects both directions, so Setup must come first.
 */
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"

#include <algorithm>

namespace Ui::Menu
{
namespace
{
template <class T, class U> int IndexOf(const std::vector<T>& items, const U* item)
{
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Dereferencing and taking the address yields a plain pointer from a Ref and a raw pointer
        // alike, so one template serves buttons and panels.
        if (&*items[i] == item)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

void BottomPanelButtonController::Setup(std::vector<BottomPanelButton*> buttons, MainScreenScroll* mainScroll)
{
    _buttons.assign(buttons.begin(), buttons.end());
    _mainScroll = mainScroll;
}

void BottomPanelButtonController::Awake()
{
    for (const auto& button : _buttons)
    {
        if (auto* live = button.Get())
        {
            live->Clicked.Add(this, &BottomPanelButtonController::OnButtonClicked);
        }
    }
    auto* scroll = _mainScroll.Get();
    if (scroll == nullptr)
    {
        return;
    }
    const auto panels = scroll->GetAllPanels();
    auto selected = std::find_if(panels.begin(), panels.end(), [](MenuPanel* panel) { return panel->IsSelected(); });
    // With no panel selected yet, the buttons keep the state they have.
    if (selected != panels.end())
    {
        UpdateSelection(static_cast<int>(selected - panels.begin()));
    }
    for (auto* panel : panels)
    {
        // The handler holds Refs and checks both, because the panel's event may fire after this
        // controller is gone.
        Engine::Ref<MenuPanel> target(panel);
        Engine::Ref<BottomPanelButtonController> self(this);
        panel->Selected.Add(
            [target, self]
            {
                auto* controller = self.Get();
                auto* live = target.Get();
                if (controller != nullptr && live != nullptr)
                {
                    controller->OnPanelSelected(*live);
                }
            });
    }
}

BottomPanelButton* BottomPanelButtonController::GetButton(MenuPanelId panelId) const
{
    auto* scroll = _mainScroll.Get();
    if (scroll == nullptr)
    {
        return nullptr;
    }
    const auto panels = scroll->GetAllPanels();
    // Bounded by both lists: with five panels and four buttons only indexes 0 to 3 are searched,
    // and the fifth panel's id gives null.
    for (size_t i = 0; i < panels.size() && i < _buttons.size(); ++i)
    {
        if (panels[i]->GetMenuPanelId() == panelId)
        {
            return _buttons[i].Get();
        }
    }
    return nullptr;
}

void BottomPanelButtonController::UpdateSelection(int selectedIndex)
{
    for (size_t i = 0; i < _buttons.size(); ++i)
    {
        if (auto* button = _buttons[i].Get())
        {
            // Every live button is set, which also clears the previous choice; an index matching
            // no button deselects them all.
            button->SetSelected(static_cast<int>(i) == selectedIndex);
        }
    }
}

void BottomPanelButtonController::OnButtonClicked(BottomPanelButton& button)
{
    auto* scroll = _mainScroll.Get();
    const int index = IndexOf(_buttons, &button);
    if (scroll == nullptr || index < 0)
    {
        return;
    }
    auto* panel = scroll->GetPanelAt(index);
    // The panel has its own say on unlocking, besides the lock that keeps a button from raising
    // Clicked.
    if (panel == nullptr || !panel->IsUnlocked())
    {
        return;
    }
    scroll->ScrollToPanel(index);
    // Marks the button at once. If the panel's Selected event follows, OnPanelSelected finds it
    // already selected and does nothing.
    UpdateSelection(index);
}

void BottomPanelButtonController::OnPanelSelected(MenuPanel& panel)
{
    auto* scroll = _mainScroll.Get();
    if (scroll == nullptr)
    {
        return;
    }
    const auto panels = scroll->GetAllPanels();
    const int index = IndexOf(panels, &panel);
    // Panels may outnumber buttons; one without a button leaves the selection as it was.
    if (index < 0 || index >= static_cast<int>(_buttons.size()))
    {
        return;
    }
    if (auto* button = _buttons[static_cast<size_t>(index)].Get(); button != nullptr && !button->IsSelected())
    {
        UpdateSelection(index);
    }
}
} // namespace Ui::Menu
