#pragma once

#include <functional>
#include <memory>

#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Kind.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// Waits until the state machine enters a state of a class (or a subclass). The caller owns the completion
// source, so a tutorial's skip, which cancels it, ends the wait.
class StateEnteringHelper
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    explicit StateEnteringHelper(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
        : _stateMachine(std::move(stateMachine))
    {
    }

    template <class T> Engine::Task<> WaitForStateEntering(Engine::TaskCompletionSource<> source)
    {
        return Wait(true, std::move(source), &IsA<T>);
    }
    template <class T> Engine::Task<> WaitForStateEntered(Engine::TaskCompletionSource<> source)
    {
        return Wait(false, std::move(source), &IsA<T>);
    }

private:
    using Matcher = bool (*)(const Hollin::StateMachine::IState&);

    template <class T> static bool IsA(const Hollin::StateMachine::IState& state) { return Engine::IsKind<T>(state); }
    Engine::Task<> Wait(bool entering, Engine::TaskCompletionSource<> source, Matcher matches);
    // Holds only the task, never the source, so a wait nobody completes goes with its source.
    Engine::Task<> AwaitAndUnsubscribe(Engine::Task<> wait, Engine::Subscription subscription);

    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
};
} // namespace Tutorials::Tutorial
