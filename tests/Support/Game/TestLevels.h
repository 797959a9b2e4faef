#pragma once

#include <memory>
#include <vector>

#include "Meta/CellData.h"
#include "Meta/CellFlags.h"

#include "Meta/LevelBaseSettings.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelGridSettings.h"
#include "Meta/LevelWaveSettings.h"

namespace Testing
{
// A level with numbered waves on a 3 x 3 board of free cells with the main gear in the middle, offering "money"
// gears of every form: enough for the level flow.
[[nodiscard]] inline std::shared_ptr<Meta::LevelConfig> MakeTestLevel(int number, int waves, int startMoney = 10)
{
    Meta::WaveList list;
    for (int i = 0; i < waves; ++i)
    {
        auto wave = std::make_shared<Meta::LevelWaveSettings>();
        wave->SetNumber(i + 1);
        wave->SetEnemyBaseHealth(10.0f);
        wave->SetMoneyReward(5);
        list.push_back(wave);
    }
    std::vector<Meta::CellData> cells;
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            auto flags = Meta::CellFlags::Unlocked;
            if (x == 1 && y == 1)
            {
                flags = flags | Meta::CellFlags::MainGear;
            }
            cells.emplace_back(Engine::Vector2Int(x, y), flags);
        }
    }
    Meta::LevelGearSettings gears({"Single", "V2", "H2", "CornerLT", "CornerRB", "CornerLB", "CornerRT"}, {"money"});
    return std::make_shared<Meta::LevelConfig>("", Meta::LevelBaseSettings(number, startMoney),
                                               Meta::LevelGridSettings({3, 3}, std::move(cells)), std::move(gears),
                                               std::move(list), Meta::WinLoseRewards());
}
} // namespace Testing
