#pragma once

#include <memory>

#include "Meta/LevelBaseSettings.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelGridSettings.h"
#include "Meta/LevelWaveSettings.h"

namespace Testing
{
// A level with numbered waves and nothing else, enough for the level flow.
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
    return std::make_shared<Meta::LevelConfig>("", Meta::LevelBaseSettings(number, startMoney),
                                               Meta::LevelGridSettings(), Meta::LevelGearSettings(), std::move(list),
                                               Meta::WinLoseRewards());
}
} // namespace Testing
