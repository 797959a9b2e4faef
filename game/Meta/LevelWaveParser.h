#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Hollin/Economy/IEconomyProduct.h"
#include "Meta/EnemyData.h"
#include "Meta/LevelWaveSettings.h"

namespace Meta
{
// Reads one wave row by position (the headers are not consulted).
class LevelWaveParser
{
public:
    // Number, enemy tower health, enemies, max spawn time, start delay, money reward.
    [[nodiscard]] static std::shared_ptr<LevelWaveSettings>
    Parse(const CustomTools::GoogleSheetsLoader::ValueRow& headersLine,
          const CustomTools::GoogleSheetsLoader::ValueRow& line);
    // A JSON object {"enemy-id": count, ...} in member order; a blank cell is no enemies.
    [[nodiscard]] static std::vector<EnemyData> ParseEnemies(std::string_view text);
    // The first product of an economy string; none for an empty text.
    [[nodiscard]] static Hollin::Economy::ProductPtr ParseReward(std::string_view text);
};
} // namespace Meta
