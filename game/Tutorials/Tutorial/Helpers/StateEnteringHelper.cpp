/*
 * Turns a state machine event into a task: a handler completes the caller's source on the first
 * matching state, and a second step removes that handler when the wait ends.
 */
#include "Tutorials/Tutorial/Helpers/StateEnteringHelper.h"

#include <exception>

namespace Tutorials::Tutorial
{
// Not a coroutine itself, so the handler is in place before the call returns and a state entered
// right afterwards is noticed.
Engine::Task<> StateEnteringHelper::Wait(bool entering, Engine::TaskCompletionSource<> source, Matcher matches)
{
    auto event = entering ? _stateMachine->Entering() : _stateMachine->Entered();
    Engine::Task<> wait = source.GetTask();
    auto subscription = event.Subscribe(
        [source, matches](const std::shared_ptr<Hollin::StateMachine::IState>& state) mutable
        {
            if (state && matches(*state))
            {
                source.TrySetResult();
            }
        });
    return AwaitAndUnsubscribe(std::move(wait), std::move(subscription));
}

Engine::Task<> StateEnteringHelper::AwaitAndUnsubscribe(Engine::Task<> wait, Engine::Subscription subscription)
{
    std::exception_ptr failure;
    try
    {
        co_await wait;
    }
    catch (...)
    {
        // Cancellation lands here too; it is held back until the handler is removed, then passed
        // on to the caller.
        failure = std::current_exception();
    }
    subscription.Reset();
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}
} // namespace Tutorials::Tutorial
