#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/RerollData.h"
#include "Meta/RvGearData.h"

namespace Meta
{
class MetaJson;

// Global balance values that belong to no level, unit or gear.
class BaseStats final : public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] float PlayerBaseHp() const { return _playerBaseHp; }
    [[nodiscard]] float MainGearStepDuration() const { return _mainGearStepDuration; }
    [[nodiscard]] int CellUnlockPrice() const { return _cellUnlockPrice; }
    // In "hard", indexed by the sum of all talent levels, clamped to the ends.
    [[nodiscard]] const std::vector<int>& TalentUpgradePrice() const { return _talentUpgradePrice; }
    [[nodiscard]] const RerollData& Reroll() const { return _reroll; }
    [[nodiscard]] const RvGearData& RvGear() const { return _rvGear; }
    [[nodiscard]] int GameOverX2LevelUnlock() const { return _gameOverX2LevelUnlock; }
    [[nodiscard]] int TalentsLevelUnlock() const { return _talentsLevelUnlock; }

    // "Base Stats" or "Reroll"; any other name logs "Unknown Sheet". Nothing is caught, so values set before a
    // failing row stay changed.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

private:
    friend class MetaJson;

    void ParseBaseStats(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);
    void ParseReroll(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);

    float _playerBaseHp = 0.0f;
    float _mainGearStepDuration = 0.0f;
    int _cellUnlockPrice = 0;
    std::vector<int> _talentUpgradePrice;
    RerollData _reroll;
    RvGearData _rvGear;
    int _gameOverX2LevelUnlock = 0;
    int _talentsLevelUnlock = 0;
};
} // namespace Meta
