#pragma once

#include <memory>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Hollin/Analytics/EventSenders/BaseEventsSender.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Follows the state machine for the whole run and joins each level: binds the level's analytics listeners into the
// "Gameplay" container, registers the stage events with the level's publisher once the "GameplayUI" container is
// installed, and enters the mission-data patch at the game start.
class GameplayEventsBinder : public BaseEventsSender
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<StateMachine::IStateMachine>, std::shared_ptr<IAnalyticsService>>;

    GameplayEventsBinder(std::shared_ptr<StateMachine::IStateMachine> stateMachine,
                         std::shared_ptr<IAnalyticsService> analytics);
    GameplayEventsBinder(const GameplayEventsBinder&) = delete;
    GameplayEventsBinder& operator=(const GameplayEventsBinder&) = delete;

private:
    void OnStateEntering(const std::shared_ptr<StateMachine::IState>& state);
    void RegisterStepEvents(Engine::DI::Container& container);

    std::weak_ptr<StateMachine::IStateMachine> _stateMachine;
    Engine::Subscription _enteredSubscription;
    Engine::Subscription _enteringSubscription;
    // The publisher that already has stage events from this binder: an install that only replays its events must
    // not add a second set, or every stage would be reported twice.
    std::weak_ptr<Core::GameLoop::GameplayStatePublisher> _stepEventsPublisher;
};
} // namespace Hollin::Analytics
