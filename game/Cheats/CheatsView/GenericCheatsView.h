#pragma once

#include <typeindex>

#include "Cheats/CheatsView/SerializedCheatsView.h"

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
        return dynamic_cast<const TState*>(&state) != nullptr;
    }
};
} // namespace Cheats::CheatsView
