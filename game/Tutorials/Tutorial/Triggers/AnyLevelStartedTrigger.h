/*
 * Turns the state machine's Entered event into Triggered for game-start states. The subscription
 * made in SubscribeForEvents filters by state class and hands matches to the virtual TryTrigger,
 * which raises the event in the base trigger and does nothing in the per-level one. Dispose ends
 * the listening.
 */
#pragma once

#include <memory>

#include "Core/States/StartGameState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/Core/Kind.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// Fires each time a level's play starts (its game-start state has been entered).
class AnyLevelStartedTrigger : public BaseTutorialTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    explicit AnyLevelStartedTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
        : _stateMachine(std::move(stateMachine))
    {
    }

    void SubscribeForEvents() override
    {
        _subscription = _stateMachine->Entered().Subscribe(
            [this](const std::shared_ptr<Hollin::StateMachine::IState>& state)
            {
                // The event reports states of other classes too; for those the cast gives null and
                // nothing fires.
                if (Engine::KindCast<Core::States::StartGameState>(state.get()) != nullptr)
                {
                    TryTrigger();
                }
            });
    }
    void Dispose() override { _subscription.Reset(); }

protected:
    // The subscription calls this hook instead of Raise, so a subclass can hold back the event
    // without subscribing on its own.
    virtual void TryTrigger() { Raise(); }

private:
    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    // Declared after _stateMachine, so it is destroyed first, while the state machine is still
    // held.
    Engine::Subscription _subscription;
};

// A level-start trigger for one level, which never fires: the level number is kept but not consulted.
class LevelStartedTrigger final : public AnyLevelStartedTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>, int>;

    LevelStartedTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine, int levelNumber)
        : AnyLevelStartedTrigger(std::move(stateMachine)), _levelNumber(levelNumber)
    {
    }
    [[nodiscard]] int LevelNumber() const { return _levelNumber; }

protected:
    void TryTrigger() override {}

private:
    int _levelNumber;
};
} // namespace Tutorials::Tutorial
