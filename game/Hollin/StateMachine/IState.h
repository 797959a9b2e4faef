#pragma once

namespace Hollin::StateMachine
{
// Marker of every state the machine can enter.
class IState
{
public:
    virtual ~IState() = default;
};
} // namespace Hollin::StateMachine
