#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Hollin/StateMachine/IState.h"
#include "engine/DI/Container.h"

namespace Hollin::StateMachine
{
// What a factory is asked to make: the state's type, its readable name and how to build one through a container.
struct StateRequest
{
    std::type_index Type;
    std::string Name;
    std::function<std::shared_ptr<IState>(Engine::DI::Container&)> Creator;

    template <class TState> [[nodiscard]] static StateRequest For()
    {
        return StateRequest{typeid(TState), Engine::DI::TypeName<TState>(),
                            [](Engine::DI::Container& container) -> std::shared_ptr<IState>
                            { return container.Instantiate<TState>(); }};
    }
};
} // namespace Hollin::StateMachine
