/*
 * Puts the flying rewards' view configuration in two places under one key: a factory in the asset
 * catalog and a row in the boot's install list. The factory pairs six reward ids with tinted
 * icons, drawn by painters chosen from the same ids. The install list is shared state that
 * outlives a call, so it is searched before a row is added, while the catalog registration is
 * repeated on each call.
 */
#include "scenes/GameplayViewConfigs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Boot/ConfigsInstallState.h"
#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "Meta/GameplayRewardType.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Math/Color.h"
#include "engine/Rendering/Sprite.h"

#include "art/IconPainters.h"
namespace Content
{
namespace
{
constexpr const char* kRewardsViewConfigKey = "GameplayRewardsViewConfig";

// The id serves twice, as the suffix of the sprite's name and as the key for its painter; the
// color becomes the sprite's base color.
Engine::SpritePtr Icon(std::string_view id, Engine::Color color)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = "reward_" + std::string(id);
    sprite->Size = {48.0f, 48.0f};
    sprite->Painter = IconPainters::PainterFor(id);
    sprite->BaseColor = color;
    return sprite;
}

std::shared_ptr<Core::FlyingObject::GameplayRewardsViewConfig> MakeRewardsViewConfig()
{
    using Meta::GameplayRewardType;
    // "money" first: an unknown id falls back to the first entry.
    std::vector<Core::FlyingObject::RewardViewConfig> configs{
        {std::string(GameplayRewardType::Money),
         Icon(GameplayRewardType::Money, Engine::Color(1.0f, 0.84f, 0.2f, 1.0f))},
        {std::string(GameplayRewardType::Wood), Icon(GameplayRewardType::Wood, Engine::Color(0.6f, 0.4f, 0.2f, 1.0f))},
        {std::string(GameplayRewardType::Metal),
         Icon(GameplayRewardType::Metal, Engine::Color(0.7f, 0.75f, 0.8f, 1.0f))},
        {std::string(GameplayRewardType::HealUnit),
         Icon(GameplayRewardType::HealUnit, Engine::Color(0.3f, 0.9f, 0.4f, 1.0f))},
        {std::string(GameplayRewardType::HealBase),
         Icon(GameplayRewardType::HealBase, Engine::Color(0.2f, 0.8f, 0.3f, 1.0f))},
        {std::string(GameplayRewardType::ArmorBase),
         Icon(GameplayRewardType::ArmorBase, Engine::Color(0.4f, 0.6f, 1.0f, 1.0f))},
    };
    return std::make_shared<Core::FlyingObject::GameplayRewardsViewConfig>(std::move(configs));
}
} // namespace

void RegisterGameplayViewConfigs(Engine::AssetCatalog& catalog)
{
    catalog.Register<Core::FlyingObject::GameplayRewardsViewConfig>(kRewardsViewConfigKey, &MakeRewardsViewConfig);
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Key == kRewardsViewConfigKey; });
    // A second call finds the key and leaves the list as it is, so the configuration is listed
    // once.
    if (!listed)
    {
        rows.push_back(
            Boot::ConfigsInstallState::RowOf<Core::FlyingObject::GameplayRewardsViewConfig>(kRewardsViewConfigKey));
    }
}
} // namespace Content
