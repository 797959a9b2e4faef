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

// Makes every currency's icon the default sprite of the texts' <sprite name=...> tags (named by currency id), so
// prices such as "14<sprite name=money>" show their icon.
void RegisterCurrencyTextSprites();
} // namespace Content
