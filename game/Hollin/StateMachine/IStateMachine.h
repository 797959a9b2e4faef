#pragma once

#include <functional>
#include <memory>

#include "Hollin/StateMachine/IState.h"
#include "Hollin/StateMachine/StateRequest.h"
#include "engine/Async/Task.h"
#include "engine/Events/EventView.h"

namespace Hollin::StateMachine
{
// The application's state machine. Root states replace each other, sub states live until the next root state,
// plain states run once. An enter never fails towards its caller: failures are logged.
class IStateMachine
{
public:
    using StateEvent = Engine::Event<const std::shared_ptr<IState>&>;
    using StateEventView = Engine::EventView<const std::shared_ptr<IState>&>;

    virtual ~IStateMachine() = default;

    // Raised with each state just before its own enter runs.
    [[nodiscard]] virtual StateEventView Entering() = 0;
    // Raised with each state after its own enter has completed.
    [[nodiscard]] virtual StateEventView Entered() = 0;
    // The current root state; empty before the first one.
    [[nodiscard]] virtual std::shared_ptr<IState> CurrentState() const = 0;

    template <class TState> Engine::Task<> Enter()
    {
        return EnterState(StateRequest::For<TState>(),
                          [](IState& state) { return dynamic_cast<TState&>(state).EnterAsync(); });
    }

    // The payload is captured at the call and handed to the new state's enter unchanged.
    template <class TState, class TPayload = typename TState::Payload> Engine::Task<> Enter(TPayload payload)
    {
        return EnterState(StateRequest::For<TState>(), [payload = std::move(payload)](IState& state)
                          { return dynamic_cast<TState&>(state).EnterAsync(payload); });
    }

protected:
    using EnterAction = std::function<Engine::Task<>(IState&)>;
    virtual Engine::Task<> EnterState(StateRequest request, EnterAction enter) = 0;
};
} // namespace Hollin::StateMachine
