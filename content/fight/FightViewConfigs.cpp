/*
 * Makes the unit skins' config available twice under one key: to the catalog, with the factory
 * that builds it, and to the boot as a row of its install list.
 */
#include "fight/FightViewConfigs.h"

#include <algorithm>

#include "Boot/ConfigsInstallState.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "engine/Assets/AssetCatalog.h"
#include "fight/FightContent.h"

namespace Content
{
namespace
{
constexpr const char* kCharacterSkinConfigKey = "Character Skin Config";
}

void RegisterFightViewConfigs(Engine::AssetCatalog& catalog)
{
    catalog.Register<Core::Configs::CharacterSkinsConfig>(kCharacterSkinConfigKey,
                                                          &FightContent::MakeCharacterSkinsConfig);
    auto& rows = Boot::ConfigsInstallState::Rows();
    // The row list is shared and outlives this call, so a repeated registration finds its row here
    // and adds no duplicate.
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.Key == kCharacterSkinConfigKey; });
    if (!listed)
    {
        rows.push_back(Boot::ConfigsInstallState::RowOf<Core::Configs::CharacterSkinsConfig>(kCharacterSkinConfigKey));
    }
}
} // namespace Content
