#include "Hollin/StateMachine/SubStateMachine.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

namespace Hollin::StateMachine
{
SubStateMachine::SubStateMachine(std::shared_ptr<IStateFactory> rootStateFactory)
    : _rootStateFactory(std::move(rootStateFactory)), _currentStateFactory(_rootStateFactory)
{
}

void SubStateMachine::OverrideStateFactory(std::shared_ptr<IStateFactory> factory)
{
    _currentStateFactory = std::move(factory);
}

void SubStateMachine::ResetOverrides()
{
    _currentStateFactory = _rootStateFactory;
}

Engine::Task<> SubStateMachine::EnterState(StateRequest request, EnterAction enter)
{
    try
    {
        // The factory in force now creates the state, even if the exits below reset the override.
        auto factory = _currentStateFactory;
        std::shared_ptr<IState> state = factory->CreateState(request);
        co_await HandleNewState(state);
        if (_entering.HasSubscribers())
        {
            _entering.Raise(state);
        }
        auto entering = enter(*state);
        co_await entering;
        if (_entered.HasSubscribers())
        {
            _entered.Raise(state);
        }
    }
    catch (...)
    {
        Engine::Log::Error(fmt::format("Failed To EnterState: {0}. \n{1}", request.Name,
                                       Engine::DescribeException(std::current_exception())));
    }
}

Engine::Task<> SubStateMachine::HandleNewState(std::shared_ptr<IState> state)
{
    if (auto parent = std::dynamic_pointer_cast<IParentState>(state))
    {
        co_await ExitFromAllSubStates();
        _parentState = std::move(parent);
    }
    else if (auto sub = std::dynamic_pointer_cast<IExitableState>(state))
    {
        _subStates.push_back(std::move(sub));
    }
}

Engine::Task<> SubStateMachine::ExitFromAllSubStates()
{
    // Every exit starts before any is awaited, so they run side by side.
    // The exiting states are held here until every exit is over: an interleaved root enter may clear the records
    // while these exits still run.
    const std::vector<std::shared_ptr<IExitableState>> exiting = _subStates;
    std::vector<Engine::Task<>> exits;
    exits.reserve(exiting.size());
    for (const auto& subState : exiting)
    {
        try
        {
            exits.push_back(subState->ExitAsync());
        }
        catch (...)
        {
            exits.push_back(Engine::Task<>::FromException(std::current_exception()));
        }
    }
    for (auto& exit : exits)
    {
        try
        {
            co_await exit;
        }
        catch (...)
        {
            Engine::Log::Error(Engine::DescribeException(std::current_exception()));
        }
    }
    // Each recorded state was asked to exit once; keeping a failed one would make every later root enter exit it
    // again and fail again, so the machine could never leave the current root state.
    _subStates.clear();
}

Engine::Task<> SubStateMachine::ExitKeepingAlive(std::shared_ptr<IExitableState> state)
{
    auto exit = state->ExitAsync();
    co_await exit;
}

void SubStateMachine::LogSubStateNotFound(const std::string& typeName) const
{
    const std::string rootName = _parentState ? Engine::DI::RuntimeTypeName(*_parentState) : std::string("none");
    Engine::Log::Error(fmt::format("State {0} not found in {1} Sub States", typeName, rootName));
}
} // namespace Hollin::StateMachine
