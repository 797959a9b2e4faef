#pragma once

#include <filesystem>
#include <memory>

#include "Meta/BaseStats.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/GearShopSlotStats.h"
#include "Meta/GearsMeta.h"
#include "Meta/LevelsMeta.h"
#include "Meta/TalentsMeta.h"
#include "Meta/TutorialsMeta.h"
#include "Meta/UnitsMeta.h"

namespace Meta
{
// The eight balance tables, as the sheet import makes them and the data assets hold them.
struct BalanceTables
{
    std::shared_ptr<LevelsMeta> Levels;
    std::shared_ptr<CurrencyConfig> Currencies;
    std::shared_ptr<TutorialsMeta> Tutorials;
    std::shared_ptr<BaseStats> Stats;
    std::shared_ptr<GearsMeta> Gears;
    std::shared_ptr<UnitsMeta> Units;
    std::shared_ptr<TalentsMeta> Talents;
    std::shared_ptr<GearShopSlotStats> GearShopSlots;

    // The asset file of a key: "<dir>/<key>.json".
    [[nodiscard]] static std::filesystem::path AssetPath(const std::filesystem::path& dir, std::string_view key);
    // Writes every table as its data asset (two-space indented JSON). Throws std::runtime_error on a write failure.
    void WriteAssets(const std::filesystem::path& dir) const;
    // Reads every data asset back; throws on a missing or malformed asset.
    [[nodiscard]] static BalanceTables LoadAssets(const std::filesystem::path& dir);
};
} // namespace Meta
