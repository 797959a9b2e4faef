/*
 * Runs a tutorial as one coroutine: load the overlay, await Setup, await the steps in order, then
 * clean up. RunAsync creates a cancellation source for the run, and Cancel, the token and the
 * completion sources given to steps work through it. Failures in Setup or in a step are logged and
 * end the run instead of reaching the caller. Construct must come first, as it supplies the
 * services used here.
 */
#include "Tutorials/Tutorial/Tutorials/Base/BaseTutorial.h"

#include <exception>

#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Progress/TutorialStep.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

namespace Tutorials::Tutorial
{
namespace
{
// False once the runtime is gone or quitting, when there is no point in scheduling an overlay
// unload.
[[nodiscard]] bool IsPlaying()
{
    auto* runtime = Engine::Runtime::Current();
    return runtime != nullptr && !runtime->IsQuitting();
}
} // namespace

void BaseTutorial::Construct(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                             std::shared_ptr<Meta::ITutorialsMeta> tutorialsMeta,
                             std::shared_ptr<TutorialUiLoader> uiLoader,
                             std::shared_ptr<Factories::ITutorialComponentsFactory> factory, Engine::Runtime& runtime)
{
    _loadingScreen = std::move(loadingScreen);
    _tutorialsMeta = std::move(tutorialsMeta);
    _uiLoader = std::move(uiLoader);
    _runtime = &runtime;
    // The factories are virtual and run after the services above are stored, so an override may
    // already use them.
    _triggers = CreateTriggers(*factory);
    _conditions = CreateConditions(*factory);
}

Engine::Task<> BaseTutorial::RunAsync(std::string tutorialId, StepStartedCallback onStepStarted)
{
    _tutorialId = tutorialId;
    _onStepStarted = std::move(onStepStarted);
    auto cts = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSource = cts;
    std::vector<Step> steps = GetSteps();
    if (AutoLoadTutorialUi())
    {
        co_await LoadTutorialUI();
    }

    std::exception_ptr setupFailure;
    try
    {
        co_await Setup();
    }
    catch (...)
    {
        setupFailure = std::current_exception();
    }
    if (setupFailure)
    {
        Engine::Log::ErrorF("Tutorial: {} Setup Exception: {}", tutorialId, Engine::DescribeException(setupFailure));
        _uiLoader->RequestUnload();
        _cancellationTokenSource.reset();
        _ended.Raise();
        co_return;
    }

    for (size_t i = 0; i < steps.size(); ++i)
    {
        // Step numbers start at 1 while the vector starts at 0: steps[0] is reported, looked up
        // and logged as step 1.
        int number = static_cast<int>(i) + 1;
        Progress::TutorialStep step(tutorialId, number);
        // Catches a skip that the previous step did not react to: if step 2 finishes normally
        // after Cancel, step 3 is neither announced nor started.
        if (cts->IsCancellationRequested())
        {
            break;
        }
        if (_onStepStarted)
        {
            _onStepStarted(step);
        }
        std::exception_ptr stepFailure;
        bool cancelled = false;
        try
        {
            Meta::TutorialStepMeta meta = GetStepMeta(number);
            Engine::Task<> running = steps[i](std::move(meta));
            co_await running;
        }
        catch (const Engine::OperationCanceledException&)
        {
            // A cancellation is a normal way to end, so it is kept apart from the failures below
            // and not logged.
            cancelled = true;
        }
        catch (...)
        {
            stepFailure = std::current_exception();
        }
        if (cancelled)
        {
            break;
        }
        if (stepFailure)
        {
            Engine::Log::ErrorF("Tutorial: {} Step: {} Exception: {}", tutorialId, number,
                                Engine::DescribeException(stepFailure));
            break;
        }
    }

    OnBeforeExiting();
    _ended.Raise();
    if (IsPlaying())
    {
        _uiLoader->RequestUnload();
    }
    // Asks the token, not how the loop ended, so a skip during a last step that still finished
    // normally counts as cancelled.
    if (cts->IsCancellationRequested())
    {
        OnExitingCanceledTutorial();
    }
    // If a subscriber of Ended has started another run, the field holds that run's source;
    // clearing it would leave the newer run without a way to be cancelled.
    if (_cancellationTokenSource == cts)
    {
        _cancellationTokenSource.reset();
    }
}

void BaseTutorial::Cancel()
{
    // The local copy keeps the source alive through Cancel, even if the run resumes inside the
    // call and resets the field.
    if (auto cts = _cancellationTokenSource)
    {
        cts->Cancel();
    }
    if (auto* ui = Ui())
    {
        ui->HideAll();
    }
}

CustomTools::TutorialUI::TutorialUI* BaseTutorial::Ui()
{
    return CustomTools::TutorialUI::TutorialUI::Instance();
}

Engine::CancellationToken BaseTutorial::CancellationToken() const
{
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : Engine::CancellationToken();
}

Engine::Task<> BaseTutorial::LoadTutorialUI()
{
    co_await _uiLoader->TryLoad();
}

void BaseTutorial::NotifyCompleted()
{
    _markedCompleted.Raise();
}

Engine::Task<> BaseTutorial::WaitForLoadingScreenHiding()
{
    if (!_loadingScreen->IsAnyScreenShown())
    {
        co_return;
    }
    Engine::TaskCompletionSource<> hiding;
    // The handler stays attached until the wait resumes, so Hiding may be raised again before
    // that; TrySetResult lets the repeat pass.
    auto subscription = _loadingScreen->Hiding().Add([hiding]() mutable { hiding.TrySetResult(); });
    co_await hiding.GetTask();
    _loadingScreen->Hiding().Remove(subscription);
}

Engine::TaskCompletionSource<> BaseTutorial::CreateCompletionSource()
{
    return CreateCompletionSource<void>();
}

Meta::TutorialStepMeta BaseTutorial::GetStepMeta(int stepNumber) const
{
    return _tutorialsMeta->GetStepMeta(_tutorialId, stepNumber);
}
} // namespace Tutorials::Tutorial
