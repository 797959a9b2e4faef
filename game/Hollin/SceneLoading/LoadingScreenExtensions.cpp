/*
 * Turns the loading screen's events into one-shot tasks: each wait first checks the screen's state
 * and returns a completed task when there is nothing to wait for, otherwise a task that the next
 * raise completes.
 */
#include "Hollin/SceneLoading/LoadingScreenExtensions.h"

#include <memory>

#include "engine/Async/TaskCompletionSource.h"

namespace Hollin::SceneLoading::LoadingScreenExtensions
{
namespace
{
Engine::Task<> NextRaise(Engine::EventView<> event)
{
    Engine::TaskCompletionSource<> source;
    // The handler needs its own token to remove itself, but Add returns it only after the lambda
    // is built, so both sides share it through this pointer.
    auto token = std::make_shared<Engine::EventToken>();
    *token = event.Add(
        [event, source, token]() mutable
        {
            event.Remove(*token);
            source.TrySetResult();
        });
    return source.GetTask();
}
} // namespace

Engine::Task<> WaitForHidden(LoadingScreen& loadingScreen)
{
    LoadingScreenType screen = LoadingScreenType::None;
    if (!loadingScreen.FindLoadedScreen(screen))
    {
        return Engine::CompletedTask();
    }
    return NextRaise(loadingScreen.Hidden());
}

Engine::Task<> WaitForLoadingScreenHiding(LoadingScreen& loadingScreen)
{
    if (!loadingScreen.IsAnyScreenShownAndNotHiding())
    {
        return Engine::CompletedTask();
    }
    return NextRaise(loadingScreen.Hiding());
}
} // namespace Hollin::SceneLoading::LoadingScreenExtensions
