/*
 * Builds the view data the interface uses for currencies and rewards, and makes it loadable by
 * key. Registration hands the catalog two loader functions and adds a boot row for each config
 * under the same key and type. The configs themselves are made only when a load runs a loader: one
 * pairs currency ids with icon sprites, the other pairs reward view types with object templates in
 * two sizes. Icons come from a single function that is also callable from outside, so the config
 * and other users get the same painter and tint for an id.
 */
#include "scenes/UiViewConfigs.h"

#include "scenes/ContentRects.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Boot/ConfigsInstallState.h"
#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Utils/TypeExtensions.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/RewardsView/CurrencyRewardView.h"
#include "Ui/RewardsView/UnitCardsRewardView.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "fight/UnitPoseView.h"

#include "art/IconPainters.h"
namespace Content
{
namespace
{
// Adds a row for T unless one with this key is already listed. The rows are shared state reached
// through Boot::ConfigsInstallState, so without the check a second registration would list the
// same config twice. The first row for a key stays, whereas the catalog replaces a key registered
// again.
template <class T> void ListForBoot(const char* key)
{
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.Key == key; });
    if (!listed)
    {
        rows.push_back(Boot::ConfigsInstallState::RowOf<T>(key));
    }
}

// The tint for a currency's icon, as RGBA from 0 to 1. An id that matches none of the four cases,
// an empty one included, gets the pale grey at the end, so a new currency still has a visible
// colour before it is given a case here.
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

// An icon over its "x{amount}" label; scale 1 is the win screen's row item, the small one the hint bubble's.
std::shared_ptr<const Engine::ObjectTemplate> CurrencyRewardTemplate(const std::string& name, float scale)
{
    // The builder captures scale by value because the template outlives this call. Every size and
    // offset is multiplied by it, which keeps the proportions: at 0.5 the root is 60 by 70 and the
    // icon 48 by 48, raised by 10.
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        name,
        [scale](Engine::GameObject& root)
        {
            // The reference cast relies on WithRoot giving the root a RectTransform; with another
            // transform type it would throw std::bad_cast.
            dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({120.0f * scale, 140.0f * scale});
            auto& icon = MakeRect("Icon", root.GetTransform(), {0.0f, 20.0f * scale}, {96.0f * scale, 96.0f * scale})
                             .GetGameObject()
                             .AddComponent<Engine::Image>();
            auto& count =
                MakeRect("Count", root.GetTransform(), {0.0f, -50.0f * scale}, {120.0f * scale, 36.0f * scale})
                    .GetGameObject()
                    .AddComponent<Engine::Text>();
            root.AddComponent<Ui::RewardsView::CurrencyRewardView>().Setup(&count, &icon);
        }));
}

// The unit's figure with its name above and "x{amount}" below.
std::shared_ptr<const Engine::ObjectTemplate> UnitCardsRewardTemplate(const std::string& name, float scale)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        name,
        [scale](Engine::GameObject& root)
        {
            dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({140.0f * scale, 180.0f * scale});
            auto& figure = MakeRect("Figure", root.GetTransform(), {0.0f, 0.0f}, {90.0f * scale, 120.0f * scale});
            auto& pose = figure.GetGameObject().AddComponent<Engine::Image>();
            // Keeps the figure's image out of UI raycasts, so it does not take pointer hits.
            pose.SetRaycastTarget(false);
            auto& skeleton = figure.GetGameObject().AddComponent<Engine::SkeletonAnimator>();
            auto& skin = root.AddComponent<Ui::Menu::UnitSkinView>();
            // The skin view sits on the root but drives the skeleton on the child, so the skeleton
            // has to be added before this call and before the pose view's Setup below.
            skin.Setup(&skeleton);
            figure.GetGameObject().AddComponent<UnitPoseView>().Setup(skeleton, nullptr, &pose, false);
            auto& unitName =
                MakeRect("Name", root.GetTransform(), {0.0f, 75.0f * scale}, {140.0f * scale, 30.0f * scale})
                    .GetGameObject()
                    .AddComponent<Engine::Text>();
            auto& count =
                MakeRect("Count", root.GetTransform(), {0.0f, -75.0f * scale}, {140.0f * scale, 30.0f * scale})
                    .GetGameObject()
                    .AddComponent<Engine::Text>();
            root.AddComponent<Ui::RewardsView::UnitCardsRewardView>().Setup(&count, &unitName, &skin);
        }));
}

// Both lists cover the same two view types, full size at scale 1 and mini at 0.5. The constructor
// takes the full list first; both have the same type, so swapping them would still compile.
std::shared_ptr<Ui::Configs::RewardViewsConfig> MakeRewardViewsConfig()
{
    using Ui::Configs::RewardViewPrefab;
    using Ui::RewardsView::CurrencyRewardView;
    using Ui::RewardsView::UnitCardsRewardView;
    std::vector<RewardViewPrefab> views{
        RewardViewPrefab::Of<CurrencyRewardView>(CurrencyRewardTemplate("CurrencyRewardView", 1.0f)),
        RewardViewPrefab::Of<UnitCardsRewardView>(UnitCardsRewardTemplate("UnitCardsRewardView", 1.0f))};
    std::vector<RewardViewPrefab> viewsMini{
        RewardViewPrefab::Of<CurrencyRewardView>(CurrencyRewardTemplate("CurrencyRewardViewMini", 0.5f)),
        RewardViewPrefab::Of<UnitCardsRewardView>(UnitCardsRewardTemplate("UnitCardsRewardViewMini", 0.5f))};
    return std::make_shared<Ui::Configs::RewardViewsConfig>(std::move(views), std::move(viewsMini));
}
} // namespace

// Makes a new sprite on each call, so callers should compare icons by name rather than by pointer.
// The id picks both painter and tint, and "soft" gives the name "currency_soft".
Engine::SpritePtr CurrencyIcon(std::string_view currencyId)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = "currency_" + std::string(currencyId);
    sprite->Size = {48.0f, 48.0f};
    sprite->Painter = IconPainters::PainterFor(currencyId);
    sprite->BaseColor = ColorOf(currencyId);
    return sprite;
}

void RegisterUiViewConfigs(Engine::AssetCatalog& catalog)
{
    // Only the function's address is stored here. Loads of the key share one result while
    // references are held; after the last release, the next load builds a new config.
    catalog.Register<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey,
                                                        &MakeCurrenciesViewConfig);
    ListForBoot<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey);
    catalog.Register<Ui::Configs::RewardViewsConfig>(Ui::Configs::RewardViewsConfig::kAssetKey, &MakeRewardViewsConfig);
    ListForBoot<Ui::Configs::RewardViewsConfig>(Ui::Configs::RewardViewsConfig::kAssetKey);
}
} // namespace Content
