#pragma once

#include "Hollin/StateMachine/IState.h"

namespace Hollin::StateMachine
{
// Marks a root state: entering one exits every recorded sub state and makes it current.
class IParentState : public virtual IState
{
};
} // namespace Hollin::StateMachine
