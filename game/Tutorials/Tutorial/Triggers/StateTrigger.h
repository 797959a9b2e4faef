#pragma once

#include <memory>

#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/Core/Kind.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// A trigger on one of the state machine's events, for states of a class (or a subclass) only.
template <class TState, bool kEntering> class StateTrigger : public BaseTutorialTrigger
{
public:
    explicit StateTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
        : _stateMachine(std::move(stateMachine))
    {
    }

    void SubscribeForEvents() override
    {
        _subscription = Source().Subscribe(
            [this](const std::shared_ptr<Hollin::StateMachine::IState>& state)
            {
                if (auto* typed = Engine::KindCast<TState>(state.get()))
                {
                    OnState(*typed);
                }
            });
    }
    void Dispose() override { _subscription.Reset(); }

protected:
    // Fires by default; a subclass may look at the state first.
    virtual void OnState(TState& /*state*/) { Raise(); }

private:
    [[nodiscard]] Hollin::StateMachine::IStateMachine::StateEventView Source()
    {
        return kEntering ? _stateMachine->Entering() : _stateMachine->Entered();
    }

    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    Engine::Subscription _subscription;
};

// Fires at every Entered of a TState.
template <class TState> class StateEnteredTrigger : public StateTrigger<TState, false>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;
    using StateTrigger<TState, false>::StateTrigger;
};

// Fires at every Entering of a TState, before the state's own enter runs.
template <class TState> class StateEnteringTrigger : public StateTrigger<TState, true>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;
    using StateTrigger<TState, true>::StateTrigger;
};
} // namespace Tutorials::Tutorial
