#pragma once

#include "Hollin/StateMachine/IExitableState.h"

namespace Hollin::StateMachine
{
// Common base of the sub states, whatever their payload.
class IBaseSubState : public IExitableState
{
};
} // namespace Hollin::StateMachine
