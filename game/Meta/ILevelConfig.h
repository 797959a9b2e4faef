#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Meta/IGridSettings.h"
#include "Meta/ILevelBaseSettings.h"
#include "Meta/ILevelWaveSettings.h"
#include "Meta/LevelGearSettings.h"
#include "Meta/WinLoseRewards.h"

namespace Meta
{
using WaveList = std::vector<std::shared_ptr<ILevelWaveSettings>>;

// One level, read-only at run time.
class ILevelConfig
{
public:
    virtual ~ILevelConfig() = default;
    [[nodiscard]] virtual const std::string& ArenaSkinId() const = 0;
    [[nodiscard]] virtual const ILevelBaseSettings& Base() const = 0;
    [[nodiscard]] virtual const IGridSettings& Grid() const = 0;
    [[nodiscard]] virtual const LevelGearSettings& GearSettings() const = 0;
    [[nodiscard]] virtual const WinLoseRewards& Rewards() const = 0;
    // In table order; the stage loop plays them in this order.
    [[nodiscard]] virtual const WaveList& Waves() const = 0;
};
} // namespace Meta
