#pragma once

#include <memory>
#include <utility>

#include "Meta/ILevelConfig.h"

namespace Core::States
{
// The level a gameplay root state builds.
struct GameplayPayload
{
    explicit GameplayPayload(std::shared_ptr<const Meta::ILevelConfig> levelConfig)
        : LevelConfig(std::move(levelConfig))
    {
    }

    std::shared_ptr<const Meta::ILevelConfig> LevelConfig;
};
} // namespace Core::States
