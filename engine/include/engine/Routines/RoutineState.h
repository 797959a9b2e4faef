#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routines/Routine.h"

namespace Engine
{
class Component;

namespace Detail
{
// One running routine: the stack of nested frames and the wait it is in.
class RoutineState
{
public:
    RoutineState(Component* host, Routine::Handle root);
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    // Resumes the innermost frame until the routine waits or ends; nested routines start and finish inside the
    // same step. Returns true when it has ended.
    bool Step(uint64_t frame);
    // Whether the current wait is over (counts scaled time for Wait::Seconds).
    [[nodiscard]] bool IsReady(float deltaTime, double realtime);
    // Ends it without running anything more; safe from inside its own step.
    void Stop();

    [[nodiscard]] bool IsFinished() const { return _finished; }
    [[nodiscard]] uint64_t LastStepFrame() const { return _lastStepFrame; }
    [[nodiscard]] Component* Host() const { return _host; }

private:
    void DestroyFrames();
    void TakeWait(double realtime);

    Component* _host;
    std::vector<Routine::Handle> _stack;
    Routine::Instruction _wait;
    double _elapsed = 0.0;
    double _realDue = 0.0;
    uint64_t _lastStepFrame = 0;
    bool _finished = false;
    bool _running = false;
    bool _stopRequested = false;
};
} // namespace Detail
} // namespace Engine
