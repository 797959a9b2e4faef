/*
 * Declares the one object behind three interfaces: the service that registers and restarts
 * tutorials, the skipper, and the event source. Callers name a tutorial by its string id,
 * listeners ask for a run through OnTutorialRunRequested, and ProcessTutorial carries the run as a
 * task. The registry of listeners and the running tutorial are the state these paths share.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Progress/ITutorialsProgress.h"
#include "Tutorials/Factories/ITutorialsFactory.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/Service/TutorialListener.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Service
{
// Owns the registry of tutorials: arms every uncompleted one, runs at most one at a time (a request while one
// runs is dropped, not queued), and stores a tutorial as completed when its run ends, however it ended.
class TutorialsService final : public ITutorialsService, public ITutorialSkipper, public ITutorialEvents
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Progress::ITutorialsProgress>, std::shared_ptr<Factories::ITutorialsFactory>>;

    TutorialsService(std::shared_ptr<Progress::ITutorialsProgress> progress,
                     std::shared_ptr<Factories::ITutorialsFactory> factory);

    // Subscribers get a view, while the events themselves stay private members of the service.
    [[nodiscard]] Engine::EventView<const ITutorialInfo&> TutorialStarted() override { return _tutorialStarted; }
    [[nodiscard]] Engine::EventView<const Progress::ITutorialStep&> StepStarted() override { return _stepStarted; }
    [[nodiscard]] Engine::EventView<const ITutorialInfo&> TutorialCompleted() override { return _tutorialCompleted; }

    [[nodiscard]] bool IsTutorialRunning() const override { return _runningTutorial != nullptr; }
    void Init() override;
    Engine::Task<> TryRestart(std::string tutorialId) override;
    void TryRegister(std::string tutorialId) override;
    void SkipCurrent() override;

private:
    std::shared_ptr<TutorialListener> RegisterListener(const std::shared_ptr<const ITutorialData>& record);
    void UnregisterListener(const std::shared_ptr<TutorialListener>& listener);
    // The result shares ownership, so a listener found here outlives its removal from the registry
    // while the caller holds it.
    [[nodiscard]] std::shared_ptr<TutorialListener> FindListener(const std::string& tutorialId) const;
    void OnTutorialRunRequested(TutorialListener& listener);
    // Both arguments come by value because the task may suspend: its own copies stay valid after
    // the caller's are gone.
    Engine::Task<> ProcessTutorial(std::shared_ptr<Tutorial::ITutorial> tutorial, std::string tutorialId);

    Engine::Event<const ITutorialInfo&> _tutorialStarted;
    Engine::Event<const Progress::ITutorialStep&> _stepStarted;
    Engine::Event<const ITutorialInfo&> _tutorialCompleted;
    std::shared_ptr<Progress::ITutorialsProgress> _progress;
    std::shared_ptr<Factories::ITutorialsFactory> _factory;
    std::vector<std::shared_ptr<TutorialListener>> _tutorialListeners;
    // Null means idle. IsTutorialRunning looks at nothing else, so a pointer left set after a run
    // would keep reporting a running tutorial.
    std::shared_ptr<Tutorial::ITutorial> _runningTutorial;
};
} // namespace Tutorials::Service
