#pragma once

#include <memory>

#include "Core/GameLoop/ILevelEventsListener.h"

namespace Meta
{
class ILevelConfig;
}

namespace Core::GameLoop
{
// Told once per level, before its first stage.
class ILevelStartListener : public virtual ILevelEventsListener
{
public:
    virtual void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) = 0;
};
} // namespace Core::GameLoop
