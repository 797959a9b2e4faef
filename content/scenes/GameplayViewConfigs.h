#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// Registers the level flow's view configuration "GameplayRewardsViewConfig" (the flying reward icons) in the
// catalog and in the boot's view-configuration install.
void RegisterGameplayViewConfigs(Engine::AssetCatalog& catalog);
} // namespace Content
