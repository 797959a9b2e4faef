#pragma once

namespace Ui::Menu
{
// The main menu's panels.
enum class MenuPanelId
{
    Units = 0,
    Gameplay = 1,
    Talents = 2,
};

[[nodiscard]] const char* MenuPanelIdName(MenuPanelId id);
} // namespace Ui::Menu
