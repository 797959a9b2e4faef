#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Hollin/Services/TypeName.h"
#include "Hollin/StateMachine/IState.h"

namespace Hollin::StateMachine
{
// What a factory is asked to make: the state's type, its readable name and how to build one.
struct StateRequest
{
    std::type_index Type;
    std::string Name;
    std::function<std::shared_ptr<IState>()> Creator;

    template <class TState> [[nodiscard]] static StateRequest For()
    {
        return StateRequest{typeid(TState), Services::TypeName<TState>(), &CreateDefault<TState>};
    }

private:
    template <class TState> static std::shared_ptr<IState> CreateDefault()
    {
        if constexpr (std::is_default_constructible_v<TState>)
        {
            return std::make_shared<TState>();
        }
        else
        {
            throw std::logic_error("State " + Services::TypeName<TState>() + " needs a container to be created");
        }
    }
};
} // namespace Hollin::StateMachine
