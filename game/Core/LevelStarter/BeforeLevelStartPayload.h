#pragma once

#include <memory>
#include <utility>

#include "Meta/ILevelConfig.h"

namespace Core::LevelStarter
{
// One level start as its listeners see it; any of them may cancel it.
class BeforeLevelStartPayload
{
public:
    explicit BeforeLevelStartPayload(std::shared_ptr<const Meta::ILevelConfig> levelConfig)
        : _levelConfig(std::move(levelConfig))
    {
    }

    [[nodiscard]] const std::shared_ptr<const Meta::ILevelConfig>& LevelConfig() const { return _levelConfig; }
    [[nodiscard]] bool IsCanceled() const { return _isCanceled; }
    void Cancel() { _isCanceled = true; }

private:
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
    bool _isCanceled = false;
};
} // namespace Core::LevelStarter
