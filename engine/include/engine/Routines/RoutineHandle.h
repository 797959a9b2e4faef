#pragma once

#include <memory>

namespace Engine
{
namespace Detail
{
class RoutineState;
} // namespace Detail

// Names a started routine; empty once it has ended or been stopped.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineState> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    [[nodiscard]] const std::weak_ptr<Detail::RoutineState>& State() const { return _state; }
    void Reset() { _state.reset(); }

private:
    std::weak_ptr<Detail::RoutineState> _state;
};
} // namespace Engine
