/*
 * Resolves panel ids and indices to panels through the panels controller, then hands them to the
 * shared scroll helpers that jump or glide. The controller must be set before Construct, which
 * already looks up the gameplay panel.
 */
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"

#include "Ui/Menu/ScrollRect/ScrollRectParentExtensions.h"

namespace Ui::Menu
{
void MainScreenScroll::Construct()
{
    ForceSelectPanel(MenuPanelId::Gameplay);
}

MenuPanel* MainScreenScroll::GetPanel(MenuPanelId id) const
{
    auto* controller = _menuPanelsController.Get();
    // Without a controller the lookup gives null.
    return controller != nullptr ? controller->GetPanel(id) : nullptr;
}

void MainScreenScroll::ForceSelectPanel(MenuPanelId id)
{
    ScrollRectParentExtensions::ForceSelectPanel(*this, GetPanel(id));
}

void MainScreenScroll::ScrollToPanel(MenuPanelId id)
{
    ScrollRectParentExtensions::ScrollToPanel(*this, GetPanel(id));
}

void MainScreenScroll::ScrollToPanel(int index)
{
    ScrollRectParentExtensions::ScrollToPanel(*this, GetPanelAt(index));
}

std::vector<MenuPanel*> MainScreenScroll::GetAllPanels() const
{
    auto* controller = _menuPanelsController.Get();
    return controller != nullptr ? controller->GetAllPanels() : std::vector<MenuPanel*>{};
}

MenuPanel* MainScreenScroll::GetPanelAt(int index) const
{
    const auto panels = GetAllPanels();
    // With three panels, 0 to 2 are valid, while -1 and 3 give null; the sign is checked before
    // the cast to size_t.
    return index >= 0 && index < static_cast<int>(panels.size()) ? panels[static_cast<size_t>(index)] : nullptr;
}
} // namespace Ui::Menu
