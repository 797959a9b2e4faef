#pragma once

namespace Engine
{
class RectTransform;
}

namespace Ui::Menu
{
class UnitsScreen;
} // namespace Ui::Menu

namespace Content
{
// Turns the panel rect into the menu's units panel: the cell grid with its templates and the upgrade popup.
Ui::Menu::UnitsScreen& BuildUnitsScreen(Engine::RectTransform& panel);
} // namespace Content
