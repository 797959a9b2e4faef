/*
 * Lays out the main menu's panels at start and again when a locked one unlocks. The base class's
 * SetPanelsOnCorrectPositions calls back into UpdatePanelsActiveStatus, which hides locked panels
 * and listens for their Unlocked event; that event runs the same layout again.
 */
#include "Ui/Menu/UiPanel/MenuPanelsController.h"

#include <memory>

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
MenuPanel* MenuPanelsController::GetPanel(MenuPanelId id)
{
    for (auto* panel : GetAvailablePanels())
    {
        // The base template takes in MenuPanel pointers alone, so the static cast back from
        // BaseUiPanel holds.
        auto* menuPanel = static_cast<MenuPanel*>(panel);
        if (menuPanel->GetMenuPanelId() == id)
        {
            return menuPanel;
        }
    }
    return nullptr;
}

void MenuPanelsController::Start()
{
    SetPanelsOnCorrectPositions(false);
}

void MenuPanelsController::UpdatePanelsActiveStatus()
{
    for (auto* panel : GetAllPanels())
    {
        const bool unlocked = panel->IsUnlocked();
        panel->GetGameObject().SetActive(unlocked);
        if (unlocked)
        {
            continue;
        }
        // One-time: the panel's unlock lays the panels out again, keeping the view where it is.
        auto token = std::make_shared<Engine::EventToken>();
        // Refs, not raw pointers: the panel or this controller may be gone by the time the event
        // fires.
        Engine::Ref<MenuPanel> target(panel);
        Engine::Ref<MenuPanelsController> self(this);
        *token = panel->Unlocked.Add(
            [token, target, self]
            {
                if (auto* live = target.Get())
                {
                    live->Unlocked.Remove(*token);
                }
                if (auto* controller = self.Get())
                {
                    controller->SetPanelsOnCorrectPositions(true);
                }
            });
    }
}
} // namespace Ui::Menu
