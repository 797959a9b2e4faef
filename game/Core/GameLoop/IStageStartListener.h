#pragma once

#include <memory>

#include "Core/GameLoop/GameplayStage.h"
#include "Core/GameLoop/ILevelEventsListener.h"

namespace Meta
{
class ILevelWaveSettings;
}

namespace Core::GameLoop
{
// Told at the start of every Prepare and Action, with the wave the stage belongs to.
class IStageStartListener : public virtual ILevelEventsListener
{
public:
    virtual void OnStageStart(GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) = 0;
};
} // namespace Core::GameLoop
