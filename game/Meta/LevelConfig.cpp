/*
 * Holds one level and fills it from its block of the levels sheet. Parse reads the cells first,
 * then the values row, and hands the remaining rows to the wave parser.
 */
#include "Meta/LevelConfig.h"

#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Meta/CellDataParser.h"
#include "Meta/LevelsMetaParser.h"

namespace Meta
{
using Hollin::Utils::ParseHelper;

LevelConfig::LevelConfig(std::string arenaSkinId, LevelBaseSettings base, LevelGridSettings grid,
                         LevelGearSettings gearSettings, WaveList waves, WinLoseRewards rewards)
    : _arenaSkinId(std::move(arenaSkinId)), _levelBaseSettings(std::move(base)), _gridSettings(std::move(grid)),
      _gearSettings(std::move(gearSettings)), _waves(std::move(waves)), _rewards(std::move(rewards))
{
}

LevelConfig::LevelConfig(const ILevelConfig& other)
    : _arenaSkinId(other.ArenaSkinId()), _levelBaseSettings(other.Base()), _gridSettings(other.Grid()),
      _gearSettings(other.GearSettings().AllowedForms(), other.GearSettings().AllowedRewards()), _waves(other.Waves()),
      _rewards(other.Rewards().RewardsWin(), other.Rewards().RewardsLose())
{
}

void LevelConfig::Parse(int levelNumber, const CustomTools::GoogleSheetsLoader::ValueRange& rows)
{
    std::vector<CellData> cells = CellDataParser::TryParseCellData(rows);
    // The size must be worked out before the cells are moved into the grid settings on the next
    // line.
    const Engine::Vector2Int size = CellDataParser::CalculateGridSize(cells);
    _gridSettings = LevelGridSettings(size, std::move(cells));

    // Row 0 holds headers, row 1 the values. A missing row or cell makes at() throw
    // std::out_of_range, and by then the grid has already been replaced.
    const auto& values = rows.at(1);
    _rewards = WinLoseRewards(Hollin::Economy::EconomyParser::Parse(values.at(3)),
                              Hollin::Economy::EconomyParser::Parse(values.at(4)));
    _gearSettings =
        LevelGearSettings(ParseHelper::ParseStringList(values.at(5)), ParseHelper::ParseStringList(values.at(6)));
    // Replaces the whole base, so parsing the same level again gives it a new DevId.
    _levelBaseSettings = LevelBaseSettings(levelNumber, ParseHelper::ParseInt(values.at(2)));
    _arenaSkinId = values.at(7);

    // Drops the first two rows so that the wave headers become row 0, as ParseWaves expects; a
    // block of six rows gives three waves.
    CustomTools::GoogleSheetsLoader::ValueRange waveRows(rows.begin() + 2, rows.end());
    _waves = LevelsMetaParser::ParseWaves(waveRows);
}
} // namespace Meta
