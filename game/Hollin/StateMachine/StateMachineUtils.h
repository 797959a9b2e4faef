#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::StateMachine
{
// Attaches extra states to another state's enter: when a state of exactly the trigger type is entered, the
// registered states are entered too, without waiting for them.
class StateMachineUtils
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IStateMachine>>;

    explicit StateMachineUtils(std::shared_ptr<IStateMachine> stateMachine);
    StateMachineUtils(const StateMachineUtils&) = delete;
    StateMachineUtils& operator=(const StateMachineUtils&) = delete;

    template <class TTriggerState, class TAdditionalState> void RegisterAdditionalState()
    {
        auto* machine = _stateMachine.get();
        _additionalEnteringStates[typeid(TTriggerState)].push_back([machine]
                                                                   { machine->Enter<TAdditionalState>().Forget(); });
    }

private:
    void OnEntering(const std::shared_ptr<IState>& state);

    std::shared_ptr<IStateMachine> _stateMachine;
    std::unordered_map<std::type_index, std::vector<std::function<void()>>> _additionalEnteringStates;
    Engine::Subscription _enteringSubscription;
};
} // namespace Hollin::StateMachine
