/*
 * Fills the stats from two sheets, chosen by exact name. Values are found by row position and not
 * by a label, so inserting or reordering rows in a sheet shifts every later value. Any other sheet
 * name is logged and changes nothing.
 */
#include "Meta/BaseStats.h"

#include "Hollin/Utils/ParseHelper.h"
#include "engine/Log/Log.h"

namespace Meta
{
using Hollin::Utils::ParseHelper;

void BaseStats::Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    if (sheetName == "Base Stats")
    {
        ParseBaseStats(valueRange);
    }
    else if (sheetName == "Reroll")
    {
        ParseReroll(valueRange);
    }
    else
    {
        Engine::Log::Error("Unknown Sheet");
    }
}

void BaseStats::ParseBaseStats(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    _playerBaseHp = ParseHelper::ParseFloat(valueRange.at(0).at(1));
    _mainGearStepDuration = ParseHelper::ParseFloat(valueRange.at(1).at(1));
    _cellUnlockPrice = ParseHelper::ParseInt(valueRange.at(2).at(1));
    _talentUpgradePrice = ParseHelper::ParseIntList(valueRange.at(3), 1);
    // Only logged: the empty list is kept and the remaining rows are still read.
    if (_talentUpgradePrice.empty())
    {
        Engine::Log::Error("The talent upgrade price list is empty: no talent upgrade can be bought");
    }
    // Built aside and assigned whole, so if one of its rows throws, _rvGear keeps its old value,
    // though the fields above are already replaced.
    RvGearData rvGear;
    rvGear.LevelMin = ParseHelper::ParseInt(valueRange.at(4).at(1));
    rvGear.WaveMin = ParseHelper::ParseInt(valueRange.at(5).at(1));
    rvGear.WaveCap = ParseHelper::ParseInt(valueRange.at(6).at(1));
    rvGear.Chance = ParseHelper::ParseFloat(valueRange.at(7).at(1));
    _rvGear = rvGear;
    _gameOverX2LevelUnlock = ParseHelper::ParseInt(valueRange.at(8).at(1));
    _talentsLevelUnlock = ParseHelper::ParseInt(valueRange.at(9).at(1));
}

void BaseStats::ParseReroll(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    std::vector<int> price = ParseHelper::ParseIntList(valueRange.at(0), 1);
    // Tested before the move below, after which the list's contents can no longer be relied on.
    if (price.empty())
    {
        Engine::Log::Error("The reroll price list is empty: no reroll can be bought");
    }
    _reroll = RerollData(std::move(price), ParseHelper::ParseInt(valueRange.at(1).at(1)));
}
} // namespace Meta
