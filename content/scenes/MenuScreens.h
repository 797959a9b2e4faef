#pragma once

namespace Engine
{
class AssetCatalog;
class RectTransform;
} // namespace Engine

namespace Ui::Menu
{
class TalentsScreen;
class UnitsScreen;
} // namespace Ui::Menu

namespace Content
{
// Turns the panel rect into the menu's units panel: the cell grid with its templates and the upgrade popup.
Ui::Menu::UnitsScreen& BuildUnitsScreen(Engine::RectTransform& panel);
// Turns the panel rect into the menu's talents panel: the talent cards, the upgrade button and its popup.
Ui::Menu::TalentsScreen& BuildTalentsScreen(Engine::RectTransform& panel);
// Registers the talent icon table ("TalentIconsConfig") in the catalog and in the boot's view-configuration install.
void RegisterMenuScreenConfigs(Engine::AssetCatalog& catalog);
} // namespace Content
