/*
 * Answers whether the state machine is in a given kind of state at the moment of asking; the kind
 * is fixed by the template argument.
 */
#pragma once

#include <memory>

#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/Core/Kind.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// The current root state is a TState (or a subclass).
template <class TState> class InStateCondition final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    explicit InStateCondition(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
        : _stateMachine(std::move(stateMachine))
    {
    }
    [[nodiscard]] bool IsPassed() const override
    {
        // The cast gives null for a state of another kind. Its result is compared and dropped, so
        // no pointer to the state is kept.
        return Engine::KindCast<TState>(_stateMachine->CurrentState().get()) != nullptr;
    }

private:
    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
};
} // namespace Tutorials::Tutorial
