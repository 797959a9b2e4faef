#pragma once

#include <string_view>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Hollin/Economy/IEconomyProduct.h"
#include "Meta/ILevelConfig.h"

namespace Meta
{
// Block readers of the levels sheet.
class LevelsMetaParser
{
public:
    static constexpr std::string_view LevelNumberHeader = "Level Number";
    static constexpr std::string_view RewardHeader = "Reward Type";

    // Row startFrom and every following row up to, not including, the next "Level Number" row.
    [[nodiscard]] static CustomTools::GoogleSheetsLoader::ValueRange
    SelectLevelRange(size_t startFrom, const CustomTools::GoogleSheetsLoader::ValueRange& rows);
    // Row 0 is the wave headers; every later row is one wave.
    [[nodiscard]] static WaveList ParseWaves(const CustomTools::GoogleSheetsLoader::ValueRange& rows);
    // Every "Reward Type" column's "id:amount" cell, as economy products in column order.
    [[nodiscard]] static Hollin::Economy::ProductList
    ParseRewards(const CustomTools::GoogleSheetsLoader::ValueRow& headers,
                 const CustomTools::GoogleSheetsLoader::ValueRow& levelLine);
};
} // namespace Meta
