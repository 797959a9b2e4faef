#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/States/ContextInstallPayload.h"
#include "Meta/ILevelConfig.h"

namespace Core::States
{
// The "Gameplay" install: the scene and the level it is installed for.
struct GameplayInstallPayload : ContextInstallPayload
{
    GameplayInstallPayload(std::string sceneName, std::shared_ptr<const Meta::ILevelConfig> levelConfig)
        : ContextInstallPayload(std::move(sceneName)), LevelConfig(std::move(levelConfig))
    {
    }

    std::shared_ptr<const Meta::ILevelConfig> LevelConfig;
};
} // namespace Core::States
