#pragma once

#include <memory>
#include <vector>

#include "Hollin/StateMachine/IExitableState.h"
#include "Hollin/StateMachine/IParentState.h"
#include "Hollin/StateMachine/IStateFactory.h"
#include "Hollin/StateMachine/IStateFactoryOverride.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"
#include "engine/Log/Log.h"

namespace Hollin::StateMachine
{
// The one state machine of the run. It has no lock and no queue: enters started without being awaited interleave
// and apply their steps to the shared state when they reach them.
class SubStateMachine : public IStateMachine, public IStateFactoryOverride
{
public:
    using Interfaces = Engine::DI::Interfaces<IStateMachine, IStateFactoryOverride>;

    explicit SubStateMachine(std::shared_ptr<IStateFactory> rootStateFactory);

    [[nodiscard]] StateEventView Entering() override { return _entering; }
    [[nodiscard]] StateEventView Entered() override { return _entered; }
    [[nodiscard]] std::shared_ptr<IState> CurrentState() const override { return _parentState; }

    void OverrideStateFactory(std::shared_ptr<IStateFactory> factory) override;
    void ResetOverrides() override;

    // Takes the first recorded sub state that is a TState (derived types included) and starts its exit; the
    // machine does not wait for it.
    template <class TState> Engine::Task<> Exit()
    {
        for (auto it = _subStates.begin(); it != _subStates.end(); ++it)
        {
            if (dynamic_cast<TState*>(it->get()) != nullptr)
            {
                auto state = *it;
                _subStates.erase(it);
                return ExitKeepingAlive(std::move(state));
            }
        }
        LogSubStateNotFound(Engine::DI::TypeName<TState>());
        return Engine::CompletedTask();
    }

    // The recorded sub states in the order they were entered.
    [[nodiscard]] const std::vector<std::shared_ptr<IExitableState>>& SubStates() const { return _subStates; }

protected:
    Engine::Task<> EnterState(StateRequest request, EnterAction enter) override;

private:
    Engine::Task<> HandleNewState(std::shared_ptr<IState> state);
    Engine::Task<> ExitFromAllSubStates();
    // Runs a state's exit while holding it, so the state outlives its own exit even once nothing else records it.
    static Engine::Task<> ExitKeepingAlive(std::shared_ptr<IExitableState> state);
    void LogSubStateNotFound(const std::string& typeName) const;

    StateEvent _entering;
    StateEvent _entered;
    std::shared_ptr<IStateFactory> _rootStateFactory;
    std::shared_ptr<IStateFactory> _currentStateFactory;
    std::shared_ptr<IParentState> _parentState;
    std::vector<std::shared_ptr<IExitableState>> _subStates;
};
} // namespace Hollin::StateMachine
