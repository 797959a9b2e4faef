#include "scenes/UiViewConfigs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Boot/ConfigsInstallState.h"
#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Utils/TypeExtensions.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Math/Color.h"

namespace Content
{
namespace
{
template <class T> void ListForBoot(const char* key)
{
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.Key == key; });
    if (!listed)
    {
        rows.push_back(Boot::ConfigsInstallState::RowOf<T>(key));
    }
}

Engine::Color ColorOf(std::string_view currencyId)
{
    using Hollin::Economy::CurrencyId;
    if (currencyId == CurrencyId::Soft)
    {
        return {1.0f, 0.84f, 0.2f, 1.0f};
    }
    if (currencyId == CurrencyId::Hard)
    {
        return {0.45f, 0.85f, 1.0f, 1.0f};
    }
    if (currencyId == CurrencyId::Money)
    {
        return {1.0f, 0.75f, 0.1f, 1.0f};
    }
    if (currencyId == CurrencyId::Wood)
    {
        return {0.6f, 0.4f, 0.2f, 1.0f};
    }
    return {0.7f, 0.75f, 0.8f, 1.0f};
}

std::shared_ptr<Ui::Configs::CurrenciesViewConfig> MakeCurrenciesViewConfig()
{
    // "soft" first: an unknown id falls back to the first entry.
    std::vector<Ui::Configs::CurrencyViewConfig> configs;
    for (const auto& id : Hollin::Utils::TypeExtensions::GetConstValues<Hollin::Economy::CurrencyId>())
    {
        configs.push_back({std::string(id), CurrencyIcon(id)});
    }
    return std::make_shared<Ui::Configs::CurrenciesViewConfig>(std::move(configs));
}
} // namespace

Engine::SpritePtr CurrencyIcon(std::string_view currencyId)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = "currency_" + std::string(currencyId);
    sprite->Size = {48.0f, 48.0f};
    sprite->Painter = "Circle";
    sprite->BaseColor = ColorOf(currencyId);
    return sprite;
}

void RegisterUiViewConfigs(Engine::AssetCatalog& catalog)
{
    catalog.Register<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey,
                                                        &MakeCurrenciesViewConfig);
    ListForBoot<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey);
}
} // namespace Content
