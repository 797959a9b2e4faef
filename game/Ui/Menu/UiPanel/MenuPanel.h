#pragma once

#include <string>

#include "Hollin/Utils/MonoComponents/MonoEvents.h"
#include "Ui/Menu/UiPanel/BaseUiPanel.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"

namespace Ui::Menu
{
// A panel of the main menu, addressed by its id. Always unlocked unless a subclass says otherwise; Unlocked and
// PanelStateChanged are for panels that can be locked.
class MenuPanel : public BaseUiPanel
{
public:
    Engine::Event<> Unlocked;
    Engine::Event<> PanelStateChanged;

    [[nodiscard]] MenuPanelId GetMenuPanelId() const { return _menuPanelId; }
    void SetMenuPanelId(MenuPanelId id) { _menuPanelId = id; }

    [[nodiscard]] virtual bool IsUnlocked() const { return true; }
    [[nodiscard]] virtual std::string GetPanelState() const;

protected:
    void Awake() override;
    // A locked panel relays its object's enables and disables through an events component.
    void TrySubscribeForUnlock();
    void OnPanelStateChanged() { PanelStateChanged.Raise(); }

private:
    MenuPanelId _menuPanelId = MenuPanelId::Gameplay;
    Engine::Ref<Hollin::Utils::MonoEvents> _events;
};
} // namespace Ui::Menu
