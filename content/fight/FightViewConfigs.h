#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// Registers the fight's view configuration "Character Skin Config" (the unit skins) in the catalog and in the
// boot's view-configuration install.
void RegisterFightViewConfigs(Engine::AssetCatalog& catalog);
} // namespace Content
