/*
 * Gives a panel's state as the name of its id and, for a panel that is locked when it wakes, adds
 * an events component.
 */
#include "Ui/Menu/UiPanel/MenuPanel.h"

#include <fmt/format.h>

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
std::string MenuPanel::GetPanelState() const
{
    return fmt::format("{}", MenuPanelIdName(_menuPanelId));
}

void MenuPanel::Awake()
{
    TrySubscribeForUnlock();
}

void MenuPanel::TrySubscribeForUnlock()
{
    // The null check keeps a repeated call from adding a second component.
    if (!IsUnlocked() && _events.Get() == nullptr)
    {
        _events = &GetGameObject().AddComponent<Hollin::Utils::MonoEvents>();
    }
}
} // namespace Ui::Menu
