#pragma once

#include <memory>
#include <type_traits>

#include <nlohmann/json.hpp>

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
// The data-asset form of the balance tables: what the sheet import writes and the game reads back.
// Readers throw nlohmann::json exceptions on a malformed asset.
class MetaJson
{
public:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] static Json Write(const LevelsMeta& table);
    [[nodiscard]] static Json Write(const CurrencyConfig& table);
    [[nodiscard]] static Json Write(const TutorialsMeta& table);
    [[nodiscard]] static Json Write(const BaseStats& table);
    [[nodiscard]] static Json Write(const GearsMeta& table);
    [[nodiscard]] static Json Write(const UnitsMeta& table);
    [[nodiscard]] static Json Write(const TalentsMeta& table);
    [[nodiscard]] static Json Write(const GearShopSlotStats& table);

    [[nodiscard]] static std::shared_ptr<LevelsMeta> ReadLevelsMeta(const Json& json);
    [[nodiscard]] static std::shared_ptr<CurrencyConfig> ReadCurrencyConfig(const Json& json);
    [[nodiscard]] static std::shared_ptr<TutorialsMeta> ReadTutorialsMeta(const Json& json);
    [[nodiscard]] static std::shared_ptr<BaseStats> ReadBaseStats(const Json& json);
    [[nodiscard]] static std::shared_ptr<GearsMeta> ReadGearsMeta(const Json& json);
    [[nodiscard]] static std::shared_ptr<UnitsMeta> ReadUnitsMeta(const Json& json);
    [[nodiscard]] static std::shared_ptr<TalentsMeta> ReadTalentsMeta(const Json& json);
    [[nodiscard]] static std::shared_ptr<GearShopSlotStats> ReadGearShopSlotStats(const Json& json);

    // The reader of a table type.
    template <class T> [[nodiscard]] static std::shared_ptr<T> Read(const Json& json)
    {
        if constexpr (std::is_same_v<T, LevelsMeta>)
        {
            return ReadLevelsMeta(json);
        }
        else if constexpr (std::is_same_v<T, CurrencyConfig>)
        {
            return ReadCurrencyConfig(json);
        }
        else if constexpr (std::is_same_v<T, TutorialsMeta>)
        {
            return ReadTutorialsMeta(json);
        }
        else if constexpr (std::is_same_v<T, BaseStats>)
        {
            return ReadBaseStats(json);
        }
        else if constexpr (std::is_same_v<T, GearsMeta>)
        {
            return ReadGearsMeta(json);
        }
        else if constexpr (std::is_same_v<T, UnitsMeta>)
        {
            return ReadUnitsMeta(json);
        }
        else if constexpr (std::is_same_v<T, TalentsMeta>)
        {
            return ReadTalentsMeta(json);
        }
        else
        {
            static_assert(std::is_same_v<T, GearShopSlotStats>, "not a balance table");
            return ReadGearShopSlotStats(json);
        }
    }
};
} // namespace Meta
