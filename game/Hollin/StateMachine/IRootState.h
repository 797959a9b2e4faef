#pragma once

#include "Hollin/StateMachine/IEnterableState.h"
#include "Hollin/StateMachine/IParentState.h"

namespace Hollin::StateMachine
{
// A root state, entered with a payload or (IRootState<>) without.
template <class TPayload = void> class IRootState : public IEnterableState<TPayload>, public IParentState
{
};
} // namespace Hollin::StateMachine
