#pragma once

#include <string>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Meta/ILevelConfig.h"
#include "Meta/LevelBaseSettings.h"
#include "Meta/LevelGridSettings.h"

namespace Meta
{
class LevelConfig final : public ILevelConfig
{
public:
    LevelConfig() = default;
    LevelConfig(std::string arenaSkinId, LevelBaseSettings base, LevelGridSettings grid, LevelGearSettings gearSettings,
                WaveList waves, WinLoseRewards rewards);
    // New lists of the same cells, texts and products; the wave objects themselves are shared with the source.
    explicit LevelConfig(const ILevelConfig& other);

    [[nodiscard]] const std::string& ArenaSkinId() const override { return _arenaSkinId; }
    [[nodiscard]] const ILevelBaseSettings& Base() const override { return _levelBaseSettings; }
    [[nodiscard]] const IGridSettings& Grid() const override { return _gridSettings; }
    [[nodiscard]] const LevelGearSettings& GearSettings() const override { return _gearSettings; }
    [[nodiscard]] const WinLoseRewards& Rewards() const override { return _rewards; }
    [[nodiscard]] const WaveList& Waves() const override { return _waves; }

    [[nodiscard]] LevelBaseSettings& BaseExact() { return _levelBaseSettings; }

    // Fills the level from one block of the levels sheet (headers, values, wave headers, one row per wave).
    // The number comes from the caller; the block's own "Level Number" cell is not read.
    void Parse(int levelNumber, const CustomTools::GoogleSheetsLoader::ValueRange& rows);

private:
    std::string _arenaSkinId;
    LevelBaseSettings _levelBaseSettings;
    LevelGridSettings _gridSettings;
    LevelGearSettings _gearSettings;
    WaveList _waves;
    WinLoseRewards _rewards;
};
} // namespace Meta
