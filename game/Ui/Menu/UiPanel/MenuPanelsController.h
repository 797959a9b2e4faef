#pragma once

#include "Ui/Menu/UiPanel/AbstractPanelsController.h"
#include "Ui/Menu/UiPanel/MenuPanel.h"

namespace Ui::Menu
{
// The main menu's panels: a panel takes part while it is unlocked.
class MenuPanelsController : public AbstractPanelsController<MenuPanel>
{
public:
    // The first available panel with that id, or null.
    [[nodiscard]] MenuPanel* GetPanel(MenuPanelId id);
    void UpdatePanelsActiveStatus() override;

protected:
    void Start() override;
    [[nodiscard]] bool IsPanelAvailable(MenuPanel& panel) const override { return panel.IsUnlocked(); }
};
} // namespace Ui::Menu
