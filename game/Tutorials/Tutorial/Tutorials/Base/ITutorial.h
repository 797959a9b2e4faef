#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Progress/ITutorialStep.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "Tutorials/Tutorial/Triggers/ITutorialTrigger.h"
#include "engine/Async/Task.h"
#include "engine/Events/EventView.h"

namespace Tutorials::Tutorial
{
// A scripted tutorial as the tutorial service sees it: when it may start, and its run.
class ITutorial
{
public:
    using StepStartedCallback = std::function<void(const Progress::ITutorialStep&)>;

    virtual ~ITutorial() = default;

    // Asks the service to store the tutorial as completed now, before its run ends.
    [[nodiscard]] virtual Engine::EventView<> MarkedCompleted() = 0;
    // Raised once at the end of every run.
    [[nodiscard]] virtual Engine::EventView<> Ended() = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ITutorialTrigger>>& Triggers() const = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ITutorialCondition>>& Conditions() const = 0;
    // Ends normally however the run ends: finished, skipped or failed.
    virtual Engine::Task<> RunAsync(std::string tutorialId, StepStartedCallback onStepStarted) = 0;
    // Skips the running tutorial at its next cancellation point.
    virtual void Cancel() = 0;
};
} // namespace Tutorials::Tutorial
