#pragma once

#include "Hollin/StateMachine/IBaseSubState.h"
#include "Hollin/StateMachine/IEnterableState.h"

namespace Hollin::StateMachine
{
// A sub state, entered with a payload or (ISubState<>) without; it lives until the next root state is entered.
template <class TPayload = void> class ISubState : public IEnterableState<TPayload>, public IBaseSubState
{
};
} // namespace Hollin::StateMachine
