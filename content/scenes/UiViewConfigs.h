#pragma once

#include <string_view>

#include "engine/Rendering/Sprite.h"

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// Registers the interface's view configurations ("CurrenciesViewConfig" and "RewardViewsConfig") in the catalog
// and in the boot's view-configuration install.
void RegisterUiViewConfigs(Engine::AssetCatalog& catalog);

// The picture of a currency, shared by the icon table and the counters.
[[nodiscard]] Engine::SpritePtr CurrencyIcon(std::string_view currencyId);
} // namespace Content
