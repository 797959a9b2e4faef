#pragma once

#include <string>

#include <fmt/format.h>

#include "Meta/ILevelConfig.h"

namespace Meta
{
class LevelConfigExtensions
{
public:
    // "level_N", the id of the level's attempt record.
    [[nodiscard]] static std::string GetId(const ILevelConfig& config)
    {
        return fmt::format("level_{}", config.Base().Number());
    }
};
} // namespace Meta
