/*
 * Listens to the machine's Entering event and runs the actions registered for that state's type,
 * so the additional enters start before the trigger state's own.
 */
#include "Hollin/StateMachine/StateMachineUtils.h"

namespace Hollin::StateMachine
{
StateMachineUtils::StateMachineUtils(std::shared_ptr<IStateMachine> stateMachine)
    : _stateMachine(std::move(stateMachine))
{
    _enteringSubscription =
        _stateMachine->Entering().Subscribe([this](const std::shared_ptr<IState>& state) { OnEntering(state); });
}

void StateMachineUtils::OnEntering(const std::shared_ptr<IState>& state)
{
    if (!state)
    {
        return;
    }
    // The exact run-time type only: base types and interfaces do not trigger.
    auto it = _additionalEnteringStates.find(typeid(*state));
    if (it == _additionalEnteringStates.end())
    {
        return;
    }
    // A copy, because an action may register more for this trigger during the loop.
    auto actions = it->second;
    for (const auto& action : actions)
    {
        action();
    }
}
} // namespace Hollin::StateMachine
