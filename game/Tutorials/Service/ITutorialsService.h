#pragma once

#include <string>

#include "engine/Async/Task.h"

namespace Tutorials::Service
{
// Runs the scripted tutorials the player has not completed, one at a time.
class ITutorialsService
{
public:
    virtual ~ITutorialsService() = default;
    [[nodiscard]] virtual bool IsTutorialRunning() const = 0;
    // Registers the pending tutorials and arms their triggers; called once, by the first-scene selection.
    virtual void Init() = 0;
    // Runs the tutorial now, completed or not, when nothing runs and its conditions hold.
    virtual Engine::Task<> TryRestart(std::string tutorialId) = 0;
    // Arms a tutorial again after its progress was reset.
    virtual void TryRegister(std::string tutorialId) = 0;
};
} // namespace Tutorials::Service
