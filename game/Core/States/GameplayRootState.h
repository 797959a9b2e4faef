#pragma once

#include <memory>

#include "Core/States/GameplayPayload.h"
#include "Core/States/IGameplayState.h"
#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Builds a level: loads and installs "Gameplay" and "GameplayUI", keeps them until the next root state, and
// starts the stage loop.
class GameplayRootState : public Hollin::StateMachine::IRootState<GameplayPayload>, public IGameplayState
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateMachine>>;

    explicit GameplayRootState(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
        : StateMachine(std::move(stateMachine))
    {
    }

    Engine::Task<> EnterAsync(GameplayPayload payload) override;

    // Weak: the machine holds its current root state, so a strong hold would keep both alive for ever.
    std::weak_ptr<Hollin::StateMachine::IStateMachine> StateMachine;
};
} // namespace Core::States
