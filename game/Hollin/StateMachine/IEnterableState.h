#pragma once

#include "Hollin/StateMachine/IState.h"
#include "engine/Async/Task.h"

namespace Hollin::StateMachine
{
// A state entered with a payload; IEnterableState<> is the one entered without.
template <class TPayload = void> class IEnterableState : public virtual IState
{
public:
    using Payload = TPayload;
    virtual Engine::Task<> EnterAsync(TPayload payload) = 0;
};

template <> class IEnterableState<void> : public virtual IState
{
public:
    using Payload = void;
    virtual Engine::Task<> EnterAsync() = 0;
};
} // namespace Hollin::StateMachine
