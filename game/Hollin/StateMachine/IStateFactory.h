#pragma once

#include <memory>
#include <stdexcept>

#include "Hollin/StateMachine/StateRequest.h"

namespace Hollin::StateMachine
{
// Makes a new state object on every call. The typed front end forwards to one virtual core, so that whichever
// factory is in force builds the state through its own container.
class IStateFactory
{
public:
    virtual ~IStateFactory() = default;

    template <class TState> [[nodiscard]] std::shared_ptr<TState> Create()
    {
        auto state = std::dynamic_pointer_cast<TState>(CreateState(StateRequest::For<TState>()));
        if (!state)
        {
            throw std::logic_error("The factory made no " + Engine::DI::TypeName<TState>());
        }
        return state;
    }

    [[nodiscard]] virtual std::shared_ptr<IState> CreateState(const StateRequest& request) = 0;
};
} // namespace Hollin::StateMachine
