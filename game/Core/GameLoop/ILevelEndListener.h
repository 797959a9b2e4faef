#pragma once

#include "Core/GameLoop/ILevelEventsListener.h"
#include "Core/GameLoop/LevelEndResult.h"

namespace Core::GameLoop
{
// Told the level's result.
class ILevelEndListener : public virtual ILevelEventsListener
{
public:
    virtual void OnGameOver(LevelEndResult result) = 0;
};
} // namespace Core::GameLoop
