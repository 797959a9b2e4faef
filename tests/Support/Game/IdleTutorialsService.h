/*
 * Answers the three tutorial interfaces from one object whose sole changing state is the public
 * Running flag. Registering, initializing and restarting have no effect, and the events can be
 * subscribed to but are not raised by this class.
 */
#pragma once

#include <string>

#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"

namespace Testing
{
// A tutorial service with no tutorials: nothing runs unless a test says so.
class IdleTutorialsService : public Tutorials::Service::ITutorialsService,
                             public Tutorials::Service::ITutorialSkipper,
                             public Tutorials::Service::ITutorialEvents
{
public:
    // Clears the flag without raising TutorialCompleted, so code that waits for that event is not
    // woken by a skip.
    void SkipCurrent() override { Running = false; }
    Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialStarted() override { return _started; }
    Engine::EventView<const Progress::ITutorialStep&> StepStarted() override { return _stepStarted; }
    Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialCompleted() override { return _completed; }
    [[nodiscard]] bool IsTutorialRunning() const override { return Running; }
    void Init() override {}
    // Returns a task that is already complete, so a caller awaiting it carries on without any
    // tutorial having run.
    Engine::Task<> TryRestart(std::string /*tutorialId*/) override { return Engine::CompletedTask(); }
    void TryRegister(std::string /*tutorialId*/) override {}

    bool Running = false;

private:
    Engine::Event<const Tutorials::Service::ITutorialInfo&> _started;
    Engine::Event<const Progress::ITutorialStep&> _stepStarted;
    Engine::Event<const Tutorials::Service::ITutorialInfo&> _completed;
};
} // namespace Testing
