#pragma once

namespace Core::States
{
// Marks the gameplay root state for those who watch the state machine.
class IGameplayState
{
public:
    virtual ~IGameplayState() = default;
};
} // namespace Core::States
