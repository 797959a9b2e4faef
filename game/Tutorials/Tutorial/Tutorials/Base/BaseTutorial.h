#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Meta/ITutorialsMeta.h"
#include "Meta/TutorialStepMeta.h"
#include "Tutorials/Factories/ITutorialComponentsFactory.h"
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"
#include "Tutorials/Tutorial/Tutorials/Base/ITutorial.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Engine
{
class Runtime;
}

namespace CustomTools::TutorialUI
{
class TutorialUI;
}

namespace Tutorials::Tutorial
{
// The base of every scripted tutorial: it loads the overlay, runs the tutorial's setup, then its steps one after
// the other, and handles skips and failures the same way for all of them. A concrete tutorial gives its triggers,
// conditions, setup and steps; it takes its own services through its constructor (they are in place before the
// triggers and conditions are built).
class BaseTutorial : public ITutorial
{
public:
    // One step: it gets the texts of its step and ends when its task does.
    using Step = std::function<Engine::Task<>(Meta::TutorialStepMeta)>;

    // The container's creation hook: services first, then the triggers and then the conditions.
    void Construct(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                   std::shared_ptr<Meta::ITutorialsMeta> tutorialsMeta, std::shared_ptr<TutorialUiLoader> uiLoader,
                   std::shared_ptr<Factories::ITutorialComponentsFactory> factory, Engine::Runtime& runtime);

    [[nodiscard]] Engine::EventView<> MarkedCompleted() final { return _markedCompleted; }
    [[nodiscard]] Engine::EventView<> Ended() final { return _ended; }
    [[nodiscard]] const std::vector<std::shared_ptr<ITutorialTrigger>>& Triggers() const final { return _triggers; }
    [[nodiscard]] const std::vector<std::shared_ptr<ITutorialCondition>>& Conditions() const final
    {
        return _conditions;
    }
    Engine::Task<> RunAsync(std::string tutorialId, StepStartedCallback onStepStarted) final;
    void Cancel() final;

protected:
    [[nodiscard]] virtual bool AutoLoadTutorialUi() const { return true; }
    // Undoes what the tutorial changed in the game; called when the steps end for any reason, not after a failed
    // setup.
    virtual void OnBeforeExiting() {}
    [[nodiscard]] virtual std::vector<std::shared_ptr<ITutorialTrigger>>
    CreateTriggers(Factories::ITutorialComponentsFactory& factory) = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<ITutorialCondition>>
    CreateConditions(Factories::ITutorialComponentsFactory& factory) = 0;
    virtual Engine::Task<> Setup() = 0;
    // Called at the start of each run, before the overlay is loaded and before Setup.
    [[nodiscard]] virtual std::vector<Step> GetSteps() = 0;
    virtual void OnExitingCanceledTutorial() {}

    // The overlay root; null while the overlay is not loaded.
    [[nodiscard]] static CustomTools::TutorialUI::TutorialUI* Ui();
    [[nodiscard]] Engine::CancellationToken CancellationToken() const;
    Engine::Task<> LoadTutorialUI();
    void NotifyCompleted();
    // Completes at the next Hiding of a loading screen that is shown; at once when none is. Not cancellable.
    Engine::Task<> WaitForLoadingScreenHiding();
    // A source that the run's skip cancels, so a step awaiting it ends with a cancellation.
    [[nodiscard]] Engine::TaskCompletionSource<> CreateCompletionSource();
    template <class T> [[nodiscard]] Engine::TaskCompletionSource<T> CreateCompletionSource()
    {
        Engine::TaskCompletionSource<T> source;
        CancellationToken().Register([source]() mutable { source.TrySetCanceled(); });
        return source;
    }
    [[nodiscard]] Meta::TutorialStepMeta GetStepMeta(int stepNumber) const;
    [[nodiscard]] const std::string& TutorialId() const { return _tutorialId; }
    [[nodiscard]] const std::shared_ptr<Hollin::SceneLoading::LoadingScreen>& GetLoadingScreen() const
    {
        return _loadingScreen;
    }
    // The runtime whose loaded scenes the steps look into.
    [[nodiscard]] Engine::Runtime& GetRuntime() const { return *_runtime; }

private:
    void Exit(bool playing);

    Engine::Event<> _markedCompleted;
    Engine::Event<> _ended;
    std::shared_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::vector<std::shared_ptr<ITutorialTrigger>> _triggers;
    std::vector<std::shared_ptr<ITutorialCondition>> _conditions;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Meta::ITutorialsMeta> _tutorialsMeta;
    std::shared_ptr<TutorialUiLoader> _uiLoader;
    Engine::Runtime* _runtime = nullptr;
    std::string _tutorialId;
    StepStartedCallback _onStepStarted;
};
} // namespace Tutorials::Tutorial
