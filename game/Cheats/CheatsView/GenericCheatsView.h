#pragma once

#include <typeindex>

#include "Cheats/CheatsView/SerializedCheatsView.h"
#include "engine/Core/Kind.h"

namespace Cheats::CheatsView
{
// A view for the root states of class TState.
template <class TState> class GenericCheatsView : public SerializedCheatsView
{
public:
    using TargetState = TState;

    [[nodiscard]] std::type_index GetTargetStateType() const override { return typeid(TState); }
    [[nodiscard]] bool IsTargetState(const Hollin::StateMachine::IState& state) const override
    {
        return Engine::IsKind<TState>(state);
    }
};
} // namespace Cheats::CheatsView
