/*
 * Maps a panel id to its name; a value outside the enum gets past the switch and gives an empty
 * string.
 */
#include "Ui/Menu/UiPanel/MenuPanelId.h"

namespace Ui::Menu
{
const char* MenuPanelIdName(MenuPanelId id)
{
    switch (id)
    {
    case MenuPanelId::Units:
        return "Units";
    case MenuPanelId::Gameplay:
        return "Gameplay";
    case MenuPanelId::Talents:
        return "Talents";
    }
    return "";
}
} // namespace Ui::Menu
