/*
 * Loads the tutorial scene on top of the others and unloads it behind a later loading screen.
 * RequestUnload starts a detached wait that TryLoad can still call off, so a tutorial that follows
 * soon keeps the scene. The loaded flag and the current request are the state both sides share.
 */
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"

#include <exception>

#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Tutorials::Tutorial
{
TutorialUiLoader::TutorialUiLoader(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader,
                                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
    : _sceneLoader(std::move(sceneLoader)), _loadingScreen(std::move(loadingScreen))
{
}

void TutorialUiLoader::CancelPendingUnload()
{
    // The local copy keeps the source alive during Cancel, while the resumed unload resets the
    // member.
    if (auto pending = _unloadCts)
    {
        // The request ends inside this call and clears itself.
        pending->Cancel();
        _unloadCts.reset();
    }
}

Engine::Task<> TutorialUiLoader::TryLoad()
{
    // Comes before the loaded check: otherwise the early return would leave an unload waiting to
    // remove the scene.
    CancelPendingUnload();
    if (_isLoaded)
    {
        co_return;
    }
    co_await _sceneLoader->LoadAsync(Hollin::SceneLoading::SceneNames::TutorialUi,
                                     Hollin::SceneLoading::LoadSceneMode::Additive, false);
    // Set after the load, so one that throws leaves the flag false and the next call tries again.
    _isLoaded = true;
}

void TutorialUiLoader::RequestUnload()
{
    if (!_isLoaded)
    {
        return;
    }
    CancelPendingUnload();
    auto request = std::make_shared<Engine::CancellationTokenSource>();
    _unloadCts = request;
    // The next Shown counts, not a screen that is already up.
    Engine::TaskCompletionSource<> shown;
    auto subscription = _loadingScreen->Shown().Subscribe([shown]() mutable { shown.TrySetResult(); });
    request->Token().Register([shown]() mutable { shown.TrySetCanceled(); });
    // RunUnload takes the request as a weak pointer, leaving the loader as its owner.
    RunUnload(shown.GetTask(), request, std::move(subscription)).Forget();
}

Engine::Task<> TutorialUiLoader::RunUnload(Engine::Task<> shown, std::weak_ptr<Engine::CancellationTokenSource> request,
                                           Engine::Subscription subscription)
{
    std::exception_ptr failure;
    bool cancelled = false;
    try
    {
        co_await shown;
    }
    catch (const Engine::OperationCanceledException&)
    {
        cancelled = true;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    subscription.Reset();
    if (!cancelled && !failure)
    {
        // A cancellation that arrived in the same frame as the screen wins.
        auto live = request.lock();
        cancelled = live == nullptr || live->IsCancellationRequested();
    }
    if (!cancelled && !failure)
    {
        // Cleared before the wait, so a TryLoad during the unload loads the scene again instead of
        // returning early.
        _isLoaded = false;
        try
        {
            co_await _sceneLoader->UnloadAsync(Hollin::SceneLoading::SceneNames::TutorialUi);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    // A newer request may have taken the member's place and must stay. If the request is already
    // gone, the test stops before reading the member.
    if (auto live = request.lock(); live != nullptr && _unloadCts == live)
    {
        _unloadCts.reset();
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}
} // namespace Tutorials::Tutorial
