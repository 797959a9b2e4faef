#pragma once

#include "Hollin/StateMachine/IState.h"
#include "engine/Async/Task.h"

namespace Hollin::StateMachine
{
// A state that stays recorded after its enter and is exited later.
class IExitableState : public virtual IState
{
public:
    virtual Engine::Task<> ExitAsync() = 0;
};
} // namespace Hollin::StateMachine
