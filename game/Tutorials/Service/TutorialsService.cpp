/*
 * Takes tutorials from a fired trigger to a stored completion, one at a time. Init creates a
 * listener for each pending record; a listener's request unregisters it and starts
 * ProcessTutorial, which TryRestart also enters directly. The shared _runningTutorial blocks a
 * second run and is what SkipCurrent cancels. Completion is stored when the tutorial marks itself
 * completed and again at the end of the run, after which the completed event is raised.
 */
#include "Tutorials/Service/TutorialsService.h"

#include <exception>

#include "Tutorials/Service/TutorialConditionsExtensions.h"
#include "Tutorials/Service/TutorialInfo.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Tutorials::Service
{
namespace
{
// False without a runtime or while it is quitting, which keeps ProcessTutorial from completing a
// tutorial merely because the game closed.
[[nodiscard]] bool IsPlaying()
{
    auto* runtime = Engine::Runtime::Current();
    return runtime != nullptr && !runtime->IsQuitting();
}
} // namespace

TutorialsService::TutorialsService(std::shared_ptr<Progress::ITutorialsProgress> progress,
                                   std::shared_ptr<Factories::ITutorialsFactory> factory)
    : _progress(std::move(progress)), _factory(std::move(factory))
{
}

void TutorialsService::Init()
{
    // Arming can start a run at once, which erases from _tutorialListeners, so the arming loop
    // walks this separate list.
    std::vector<std::shared_ptr<TutorialListener>> registered;
    for (const auto& record : _factory->Datas())
    {
        // A tutorial whose class the game does not have yet cannot run, so it is not offered.
        if (record->Type() && !_progress->IsCompleted(record->Id()))
        {
            registered.push_back(RegisterListener(record));
        }
    }
    // Last first: when two tutorials listen to one event, the later one in the registry is asked first.
    for (auto it = registered.rbegin(); it != registered.rend(); ++it)
    {
        (*it)->Init();
    }
}

std::shared_ptr<TutorialListener> TutorialsService::RegisterListener(const std::shared_ptr<const ITutorialData>& record)
{
    auto listener = std::make_shared<TutorialListener>(_factory->CreateTutorial(record->Id()), record);
    _tutorialListeners.push_back(listener);
    // Added before the caller runs Init, because a trigger may fire while it is being armed and
    // its request would find no handler.
    listener->RunRequested.Add([this](TutorialListener& requester) { OnTutorialRunRequested(requester); });
    return listener;
}

// Pass a shared_ptr of your own, not a reference to an element of _tutorialListeners, which would
// change while std::erase shifts the elements.
void TutorialsService::UnregisterListener(const std::shared_ptr<TutorialListener>& listener)
{
    listener->Dispose();
    std::erase(_tutorialListeners, listener);
}

std::shared_ptr<TutorialListener> TutorialsService::FindListener(const std::string& tutorialId) const
{
    for (const auto& listener : _tutorialListeners)
    {
        if (listener->Data().Id() == tutorialId)
        {
            return listener;
        }
    }
    return nullptr;
}

void TutorialsService::OnTutorialRunRequested(TutorialListener& listener)
{
    if (IsTutorialRunning())
    {
        // The listener stays registered and armed, so a later trigger can ask again.
        return;
    }
    // Both are copied out first, since unregistering drops the service's hold on the listener.
    std::string id = listener.Data().Id();
    std::shared_ptr<Tutorial::ITutorial> tutorial = listener.Tutorial();
    UnregisterListener(listener.shared_from_this());
    if (!_progress->IsCompleted(id))
    {
        ProcessTutorial(tutorial, id).Forget();
    }
}

Engine::Task<> TutorialsService::ProcessTutorial(std::shared_ptr<Tutorial::ITutorial> tutorial, std::string tutorialId)
{
    // Set before any wait, so a second tutorial triggered by the same event finds the service running.
    _runningTutorial = tutorial;
    // A tutorial from TryRestart has no listener to do this. After a triggered start the listener
    // has already disposed them, so a trigger must accept a second Dispose.
    TutorialTriggerExtension::Dispose(tutorial->Triggers());
    TutorialInfo info(tutorialId, TutorialDataExtensions::FindById(_factory->Datas(), tutorialId)->Number());
    _tutorialStarted.Raise(info);

    // The handler needs its own token to remove itself, but the token exists only once Add
    // returns; the shared holder is filled in afterwards.
    auto marked = std::make_shared<Engine::EventToken>();
    // Weak because the handler is stored in the tutorial's own event; a strong capture would make
    // the tutorial keep itself alive.
    std::weak_ptr<Tutorial::ITutorial> weakTutorial = tutorial;
    *marked = tutorial->MarkedCompleted().Add(
        [this, tutorialId, marked, weakTutorial]
        {
            if (auto live = weakTutorial.lock())
            {
                live->MarkedCompleted().Remove(*marked);
            }
            // Stored at the mark and not at the end of the run, so quitting in between does not
            // lose the completion.
            _progress->CompleteTutorial(tutorialId);
        });

    std::exception_ptr failure;
    try
    {
        Engine::Task<> run =
            tutorial->RunAsync(tutorialId, [this](const Progress::ITutorialStep& step) { _stepStarted.Raise(step); });
        co_await run;
    }
    catch (...)
    {
        // The runner handles its own failures; one outside it (the overlay failing to load) must not leave the
        // service running for the rest of the session.
        failure = std::current_exception();
    }
    if (failure)
    {
        Engine::Log::ErrorF("Tutorial: {} Run Exception: {}", tutorialId, Engine::DescribeException(failure));
    }
    tutorial->MarkedCompleted().Remove(*marked);

    // A run that threw is completed like any other. On quitting, only a completion marked earlier
    // has been stored.
    if (IsPlaying())
    {
        _progress->CompleteTutorial(tutorialId);
        // Cleared before the event so that a subscriber may start another tutorial.
        _runningTutorial.reset();
        _tutorialCompleted.Raise(info);
    }
}

void TutorialsService::SkipCurrent()
{
    // The local copy keeps the tutorial alive through Cancel even if the run ends inside it and
    // clears the member.
    if (auto running = _runningTutorial)
    {
        running->Cancel();
    }
}

Engine::Task<> TutorialsService::TryRestart(std::string tutorialId)
{
    if (IsTutorialRunning())
    {
        Engine::Log::Error("Other Tutorial Running");
        co_return;
    }
    // Removes the waiting listener so that the tutorial is not both run here and left armed.
    if (auto listener = FindListener(tutorialId))
    {
        UnregisterListener(listener);
    }
    std::shared_ptr<Tutorial::ITutorial> tutorial = _factory->CreateTutorial(tutorialId);
    if (TutorialConditionsExtensions::AllMet(tutorial->Conditions()))
    {
        co_await ProcessTutorial(tutorial, tutorialId);
        co_return;
    }
    TutorialTriggerExtension::Dispose(tutorial->Triggers());
    std::string message = "Tutorial Conditions not met: \n";
    // AllMet stops at the first failure, so the conditions are asked again to name each one that
    // fails.
    for (const auto& condition : tutorial->Conditions())
    {
        if (!condition->IsPassed())
        {
            message += Engine::DI::RuntimeTypeName(*condition) + "\n";
        }
    }
    Engine::Log::Error(message);
}

void TutorialsService::TryRegister(std::string tutorialId)
{
    if (_progress->IsCompleted(tutorialId))
    {
        Engine::Log::Error("Tutorial " + tutorialId + " is completed");
        return;
    }
    if (FindListener(tutorialId) != nullptr)
    {
        Engine::Log::Error("Tutorial " + tutorialId + " is already registered");
        return;
    }
    // An id without a record throws from FindById. Init may start the tutorial at once if a
    // trigger fires while being armed.
    RegisterListener(TutorialDataExtensions::FindById(_factory->Datas(), tutorialId))->Init();
}
} // namespace Tutorials::Service
