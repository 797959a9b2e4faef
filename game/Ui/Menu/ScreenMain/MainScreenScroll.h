#pragma once

#include <vector>

#include "Ui/Menu/ScrollRect/ScrollRectParent.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "Ui/Menu/UiPanel/MenuPanelsController.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::Menu
{
// The main menu's swipe scroll, addressed by panel id; it always opens on the gameplay panel.
class MainScreenScroll : public Engine::DI::Injectable<MainScreenScroll, ScrollRectParent>
{
public:
    // Runs when the menu scene's container injects the scene, before any creation hook.
    void Construct();

    void SetMenuPanelsController(MenuPanelsController* controller) { _menuPanelsController = controller; }
    [[nodiscard]] PanelsContainer* GetPanelsContainer() const override { return _menuPanelsController.Get(); }
    [[nodiscard]] MenuPanelsController* GetMenuPanelsController() const { return _menuPanelsController.Get(); }

    // Jumps to the panel without a glide.
    void ForceSelectPanel(MenuPanelId id);
    void ScrollToPanel(MenuPanelId id);
    // Glides to the panel at that index of GetAllPanels().
    void ScrollToPanel(int index);
    using ScrollRectParent::ScrollToPanel;

    // Every menu panel, left to right.
    [[nodiscard]] std::vector<MenuPanel*> GetAllPanels() const;
    [[nodiscard]] MenuPanel* GetPanelAt(int index) const;
    [[nodiscard]] MenuPanel* GetPanel(MenuPanelId id) const;

    [[nodiscard]] std::vector<std::string> GetAdditionalContentNames() const override
    {
        return {"_menuPanelsController"};
    }

private:
    Engine::Ref<MenuPanelsController> _menuPanelsController;
};
} // namespace Ui::Menu
