#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/Utils/CompositeFormatter.h"
#include "Hollin/Utils/Coroutines/TimerFormat.h"
#include "Hollin/Utils/Coroutines/TimerFormatExtensions.h"
#include "Hollin/Utils/TimeSpanParts.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/Wait.h"

namespace Hollin::Utils
{
// Ready-made frame-stepped routines. A factory only stores its arguments; the first step runs when the routine
// is started. A routine stopped from outside (host disabled, deactivated or destroyed, or stopped by its owner)
// calls none of its end callbacks. Objects are held through weak handles: touching one destroyed meanwhile
// ends the routine with the engine's logged error. Optional callbacks may be empty; isPaused, onUpdate and
// applyValue are required (an empty one ends the routine with a logged exception).
//
// The label forms take any text component with SetText(const std::string&).
class CoroutinePresets
{
public:
    using Progress = std::function<void(float)>;
    using Callback = std::function<void()>;
    using Predicate = std::function<bool()>;

    // Reports raw elapsed / time (scaled time, not clamped) each frame until elapsed >= time; the step after
    // that reports exactly 1 and completes. With time <= 0 (or NaN) that happens in the starting call.
    static Engine::Routine LerpAction(float time, Progress onProgressIncreased, Callback onCompleted = {});
    // As LerpAction in unscaled time, but it simply ends: no final 1 and no completion.
    static Engine::Routine UnscaledLerpAction(float time, Progress onProgressIncreased);

    static Engine::Routine LerpToPosition(Engine::Ref<Engine::Transform> transform, Engine::Vector3 targetPosition,
                                          float time, Callback completed = {});
    static Engine::Routine LerpToPositionLocal(Engine::Ref<Engine::Transform> transform, Engine::Vector3 targetPosition,
                                               float time, Callback completed = {});
    static Engine::Routine LerpScale(Engine::Ref<Engine::Transform> trans, Engine::Vector3 targetScale, float time,
                                     Callback completed = {});

    // Moves toward the target at speed units per second; completes at the first step that finds it there.
    static Engine::Routine MoveToPosition(Engine::Ref<Engine::Transform> transform, Engine::Vector3 targetPosition,
                                          float speed, Callback completed = {});
    static Engine::Routine SmoothScale(Engine::Ref<Engine::Transform> trans, Engine::Vector3 targetScale, float speed);
    // Moves and turns toward a facing fixed at the first step (kept when it equals identity); asks isPaused every
    // step and never ends while paused unless already there.
    static Engine::Routine MoveTo(Engine::Ref<Engine::Transform> transform, Engine::Vector3 position, float speed,
                                  float rotationSpeed, Predicate isPaused);
    // One MoveTo per point; the list is read afresh at each point, so points added meanwhile are walked too.
    static Engine::Routine MovePath(Engine::Ref<Engine::Transform> transform,
                                    std::shared_ptr<const std::vector<Engine::Vector3>> path, float speed,
                                    float rotationSpeed);
    static Engine::Routine MovePathWithPause(Engine::Ref<Engine::Transform> transform,
                                             std::shared_ptr<const std::vector<Engine::Vector3>> path, float speed,
                                             float rotationSpeed, Predicate isPaused);

    static Engine::Routine DelayedAction(float delay, Callback action);
    // Counts scaled time only while isPaused() answers false.
    static Engine::Routine WaitForSeconds(float seconds, Predicate isPaused);

    // Lowers the remaining time by one second per scaled one-second wait (not at the first step) and completes
    // at the first step that finds nothing left: a 3.5 s timer completes 4 s after its start.
    static Engine::Routine Timer(float seconds, Callback onCompleted);
    // The one-second countdown behind the timers; onTick (optional) gets the remaining milliseconds at each step
    // that goes on.
    static Engine::Routine CountDown(float seconds, Callback onCompleted, std::function<void(int64_t)> onTick);

    // Timer that writes the remaining time into the label at every step.
    template <class TLabel>
    static Engine::Routine TextTimer(Engine::Ref<TLabel> label, float seconds, TimerFormat format, Callback onCompleted)
    {
        std::string pattern(TimerFormatExtensions::GetStringFormat(format));
        auto writeRemaining = [label, pattern](int64_t remaining)
        {
            TimeSpanParts parts = TimeSpanParts::FromMilliseconds(remaining);
            label->SetText(CompositeFormatter::Format(pattern, {parts.Hours, parts.Minutes, parts.Seconds}));
        };
        return CountDown(seconds, std::move(onCompleted), writeRemaining);
    }

    // The timer of the game's own text labels; the same routine as TextTimer.
    template <class TLabel>
    static Engine::Routine GLYTimer(Engine::Ref<TLabel> label, float seconds, TimerFormat format, Callback onCompleted)
    {
        Engine::Routine timer = TextTimer<TLabel>(label, seconds, format, onCompleted);
        co_yield timer;
    }

    // Counts seconds from `from` to `to` over totalTime, writing each value above zero in the timer format.
    // onCompleted runs once: at the first value at or below zero, or else when the count ends.
    template <class TLabel>
    static Engine::Routine TextTimerCounter(Engine::Ref<TLabel> label, float from, float to, float totalTime,
                                            TimerFormat format, Callback onCompleted)
    {
        auto signalled = std::make_shared<bool>(false);
        Callback signal = [onCompleted, signalled]
        {
            if (!*signalled)
            {
                *signalled = true;
                if (onCompleted)
                {
                    onCompleted();
                }
            }
        };
        std::string pattern(TimerFormatExtensions::GetStringFormat(format));
        Progress report = [label, from, to, pattern, signal](float progress)
        {
            float value = Engine::Mathf::Lerp(from, to, progress);
            if (value > 0.0f)
            {
                TimeSpanParts parts = TimeSpanParts::FromSeconds(value);
                label->SetText(CompositeFormatter::Format(pattern, {parts.Hours, parts.Minutes, parts.Seconds}));
            }
            else
            {
                signal();
            }
        };
        Engine::Routine lerp = LerpAction(totalTime, report, signal);
        co_yield lerp;
    }

    // Reports Lerp(from, to, elapsed / time) rounded half to even each frame, then `to` exactly.
    static Engine::Routine DoSmoothCount(int from, int to, float time, std::function<void(int)> onUpdate);
    static Engine::Routine FloatCounter(float from, float to, float totalTime, std::function<void(float)> applyValue);
    // Lerp in float, truncated toward zero.
    static Engine::Routine IntCounter(int from, int to, float totalTime, std::function<void(int)> applyValue);
    static Engine::Routine IntCounter(int from, int to, int from2, int to2, float totalTime,
                                      std::function<void(int, int)> applyValue);
    // Lerp in single precision on the bounds converted to float, truncated toward zero: a `to` above 2^24 ends
    // on the nearest float, not on `to`.
    static Engine::Routine LongCounter(int64_t from, int64_t to, float totalTime,
                                       std::function<void(int64_t)> applyValue);

    // Keeps obj at the target's position plus offset for `seconds`, while both live and obj is active.
    static Engine::Routine FollowTransform(Engine::Ref<Engine::Component> obj, Engine::Ref<Engine::Transform> target,
                                           float seconds, Engine::Vector3 offset);
    // Deactivates obj's object after `seconds`, or at once when it is already inactive in the hierarchy.
    static Engine::Routine DelayedDisableObject(Engine::Ref<Engine::Component> obj, float seconds);

    // The move-toward rule of these routines: the target when the rest is zero or within a non-negative
    // step; a negative speed moves away.
    [[nodiscard]] static Engine::Vector3 MoveToward(const Engine::Vector3& current, const Engine::Vector3& target,
                                                    float step);
};
} // namespace Hollin::Utils
