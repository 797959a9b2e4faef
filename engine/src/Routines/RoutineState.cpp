/*
 * Runs a routine and the routines nested in it as a stack of coroutine handles, with the innermost
 * on top. Step resumes the top until one yields a wait or the stack is empty, and IsReady tells
 * whether the stored wait is over. The state owns the frames on the stack and destroys them when
 * the routine finishes, fails, is stopped or the state itself goes away.
 */
#include "engine/Routines/RoutineState.h"

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Log/Log.h"
#include "engine/Routines/RoutineHandle.h"

namespace Engine
{
bool RoutineHandle::IsRunning() const
{
    // The handle does not keep the routine alive; a state that is gone counts as not running.
    auto state = _state.lock();
    return state && !state->IsFinished();
}

namespace Detail
{
RoutineState::RoutineState(Component* host, Routine::Handle root) : _host(host)
{
    _stack.push_back(root);
}

RoutineState::~RoutineState()
{
    DestroyFrames();
}

void RoutineState::DestroyFrames()
{
    // The stack is moved out first, so a destructor in a frame that calls back into this object
    // finds nothing left to destroy. Inner frames go first, as they may refer to locals of the
    // outer ones.
    auto stack = std::move(_stack);
    _stack.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    {
        it->destroy();
    }
}

void RoutineState::Stop()
{
    if (_finished)
    {
        return;
    }
    _finished = true;
    // A frame must not be destroyed while it is executing, so Step cleans up once it has control
    // again.
    if (_running)
    {
        _stopRequested = true;
        return;
    }
    DestroyFrames();
}

bool RoutineState::Step(uint64_t frame)
{
    if (_finished)
    {
        return true;
    }
    _lastStepFrame = frame;
    _running = true;
    for (;;)
    {
        auto top = _stack.back();
        top.resume();
        // Checked before the exception, so a failure after a stop is not logged.
        if (_stopRequested)
        {
            break;
        }
        if (auto failure = top.promise().Exception)
        {
            Log::Exception(failure);
            _finished = true;
            break;
        }
        if (top.done())
        {
            // Popped before it is destroyed, so DestroyFrames cannot destroy it a second time.
            _stack.pop_back();
            top.destroy();
            if (_stack.empty())
            {
                _finished = true;
                break;
            }
            // The outer routine goes on in the same step.
            continue;
        }
        auto& yielded = top.promise().Yielded;
        if (auto* nested = std::get_if<Routine::Handle>(&yielded))
        {
            Routine::Handle child = *nested;
            // Clears the handle from the promise, leaving the stack as its holder. An empty handle
            // is skipped and the same routine resumes at once.
            yielded = Wait::Frame{};
            if (child)
            {
                // The nested routine takes its first step right away.
                _stack.push_back(child);
            }
            continue;
        }
        _wait = std::move(yielded);
        yielded = Wait::Frame{};
        TakeWait(Time::RealtimeSinceStartup());
        break;
    }
    _running = false;
    if (_finished)
    {
        _stopRequested = false;
        DestroyFrames();
    }
    return _finished;
}

void RoutineState::TakeWait(double realtime)
{
    _elapsed = 0.0;
    if (auto* real = std::get_if<Wait::RealSeconds>(&_wait))
    {
        // Counted from the moment of the yield: a wait of 2 seconds taken at 10 is due at 12.
        _realDue = realtime + real->Value;
    }
}

bool RoutineState::IsReady(float deltaTime, double realtime)
{
    return std::visit(
        [&](auto& wait) -> bool
        {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, Wait::Frame>)
            {
                return true;
            }
            else if constexpr (std::is_same_v<W, Wait::Seconds>)
            {
                // Each call adds to the elapsed time, so this must be asked once per frame. A wait
                // of 1 with steps of 0.4 is over on the third call.
                _elapsed += deltaTime;
                return _elapsed >= wait.Value;
            }
            else if constexpr (std::is_same_v<W, Wait::RealSeconds>)
            {
                return realtime >= _realDue;
            }
            else if constexpr (std::is_same_v<W, Wait::Until>)
            {
                return wait.Condition();
            }
            else if constexpr (std::is_same_v<W, Wait::While>)
            {
                return !wait.Condition();
            }
            else
            {
                return true;
            }
        },
        _wait);
}
} // namespace Detail
} // namespace Engine
