#pragma once

#include "Progress/ITutorialStep.h"
#include "Tutorials/Service/ITutorialInfo.h"
#include "engine/Events/EventView.h"

namespace Tutorials::Service
{
// What the tutorial service tells analytics and the tutorial-aware widgets; subscribers are called directly.
class ITutorialEvents
{
public:
    virtual ~ITutorialEvents() = default;
    // Raised once the service is running the tutorial.
    [[nodiscard]] virtual Engine::EventView<const ITutorialInfo&> TutorialStarted() = 0;
    [[nodiscard]] virtual Engine::EventView<const Progress::ITutorialStep&> StepStarted() = 0;
    // Raised after the completion is stored and the service no longer runs the tutorial.
    [[nodiscard]] virtual Engine::EventView<const ITutorialInfo&> TutorialCompleted() = 0;
};
} // namespace Tutorials::Service
