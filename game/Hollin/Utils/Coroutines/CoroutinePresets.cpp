/*
 * Supplies routines that spread movement, scaling, counting and waiting over frames. Many timed
 * ones build a progress callback and yield LerpAction, which drives it from elapsed time;
 * speed-based ones step with MoveToward until the value equals the target. Path routines run one
 * MoveTo per point. Progress is kept in each routine's own locals, so runs share only the objects
 * and callbacks they are given.
 */
#include "Hollin/Utils/Coroutines/CoroutinePresets.h"

#include <cmath>
#include <limits>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Math/Quaternion.h"

namespace Hollin::Utils
{
namespace
{
// Float to integer with the value held inside the target range first: the plain cast of an out-of-range or
// NaN float is undefined.
template <class TInt> TInt TruncateTo(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    constexpr auto kMin = static_cast<float>(std::numeric_limits<TInt>::min());
    constexpr auto kMax = static_cast<float>(std::numeric_limits<TInt>::max());
    if (value <= kMin)
    {
        return std::numeric_limits<TInt>::min();
    }
    // The int maximum 2147483647 becomes 2147483648 as a float, so the test must include equality:
    // that value would overflow the cast. The largest float that passes is 2147483520.
    if (value >= kMax)
    {
        return std::numeric_limits<TInt>::max();
    }
    return static_cast<TInt>(value);
}

float LerpFloat(float from, float to, float progress)
{
    return Engine::Mathf::Lerp(from, to, progress);
}

Engine::Vector3 LerpVector(const Engine::Vector3& from, const Engine::Vector3& to, float progress)
{
    // Progress is clamped because LerpAction's last report inside its loop can exceed 1, and the
    // unclamped lerp would then overshoot the target.
    return Engine::Vector3::LerpUnclamped(from, to, Engine::Mathf::Clamp01(progress));
}
} // namespace

// Returns the target itself once the step covers the rest, so callers can loop until the values
// are equal. With 5 units left, a step of 2 moves 2 units along the line and a step of 6 lands on
// the target.
Engine::Vector3 CoroutinePresets::MoveToward(const Engine::Vector3& current, const Engine::Vector3& target, float step)
{
    Engine::Vector3 rest = target - current;
    float sqrDistance = rest.SqrMagnitude();
    // The zero test also guards the division below. A negative step skips the snap and moves away
    // from the target.
    if (sqrDistance == 0.0f || (step >= 0.0f && sqrDistance <= step * step))
    {
        return target;
    }
    float distance = std::sqrt(sqrDistance);
    return {current.x + rest.x / distance * step, current.y + rest.y / distance * step,
            current.z + rest.z / distance * step};
}

// Adds the frame's delta before reporting, so the last report inside the loop may exceed 1. With
// time 1 and frames of 0.4 it reports 0.4, 0.8 and 1.2, then 1 a frame later, followed by
// onCompleted. A time of zero or less goes straight to the final report without yielding.
Engine::Routine CoroutinePresets::LerpAction(float time, Progress onProgressIncreased, Callback onCompleted)
{
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        elapsed += Engine::Time::DeltaTime();
        if (onProgressIncreased)
        {
            onProgressIncreased(elapsed / time);
        }
        co_yield Engine::Wait::Frame{};
    }
    if (onProgressIncreased)
    {
        onProgressIncreased(1.0f);
    }
    if (onCompleted)
    {
        onCompleted();
    }
}

// Runs on the unscaled clock. Unlike LerpAction it makes no closing report of exactly 1: the last
// value is 1 or more, and a time of zero or less reports nothing.
Engine::Routine CoroutinePresets::UnscaledLerpAction(float time, Progress onProgressIncreased)
{
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        elapsed += Engine::Time::UnscaledDeltaTime();
        if (onProgressIncreased)
        {
            onProgressIncreased(elapsed / time);
        }
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine CoroutinePresets::LerpToPosition(Engine::Ref<Engine::Transform> transform,
                                                 Engine::Vector3 targetPosition, float time, Callback completed)
{
    Engine::Vector3 start = transform->Position();
    Progress report = [transform, start, targetPosition](float progress)
    { transform->SetPosition(LerpVector(start, targetPosition, progress)); };
    Engine::Routine lerp = LerpAction(time, report, std::move(completed));
    co_yield lerp;
}

Engine::Routine CoroutinePresets::LerpToPositionLocal(Engine::Ref<Engine::Transform> transform,
                                                      Engine::Vector3 targetPosition, float time, Callback completed)
{
    Engine::Vector3 start = transform->LocalPosition();
    Progress report = [transform, start, targetPosition](float progress)
    { transform->SetLocalPosition(LerpVector(start, targetPosition, progress)); };
    Engine::Routine lerp = LerpAction(time, report, std::move(completed));
    co_yield lerp;
}

Engine::Routine CoroutinePresets::LerpScale(Engine::Ref<Engine::Transform> trans, Engine::Vector3 targetScale,
                                            float time, Callback completed)
{
    Engine::Vector3 start = trans->LocalScale();
    Progress report = [trans, start, targetScale](float progress)
    { trans->SetLocalScale(LerpVector(start, targetScale, progress)); };
    Engine::Routine lerp = LerpAction(time, report, std::move(completed));
    co_yield lerp;
}

// Ends by equality, which relies on MoveToward returning the target itself for the last step. A
// speed of zero never gets there, and an object already there completes without yielding.
Engine::Routine CoroutinePresets::MoveToPosition(Engine::Ref<Engine::Transform> transform,
                                                 Engine::Vector3 targetPosition, float speed, Callback completed)
{
    while (transform->Position() != targetPosition)
    {
        transform->SetPosition(MoveToward(transform->Position(), targetPosition, speed * Engine::Time::DeltaTime()));
        co_yield Engine::Wait::Frame{};
    }
    if (completed)
    {
        completed();
    }
}

Engine::Routine CoroutinePresets::SmoothScale(Engine::Ref<Engine::Transform> trans, Engine::Vector3 targetScale,
                                              float speed)
{
    while (trans->LocalScale() != targetScale)
    {
        trans->SetLocalScale(MoveToward(trans->LocalScale(), targetScale, speed * Engine::Time::DeltaTime()));
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine CoroutinePresets::MoveTo(Engine::Ref<Engine::Transform> transform, Engine::Vector3 position,
                                         float speed, float rotationSpeed, Predicate isPaused)
{
    Engine::Vector3 direction = position - transform->Position();
    // A zero direction gives no heading to look along; identity stands in for it and leaves turns
    // false. The facing is computed once, from where the move starts.
    Engine::Quaternion facing = direction == Engine::Vector3::Zero()
                                    ? Engine::Quaternion::Identity()
                                    : Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up());
    bool turns = facing != Engine::Quaternion::Identity();
    while (transform->Position() != position)
    {
        if (!isPaused())
        {
            float delta = Engine::Time::DeltaTime();
            transform->SetPosition(MoveToward(transform->Position(), position, speed * delta));
            if (turns)
            {
                // The product is the share of the remaining turn covered this frame, so turning
                // slows as it nears the facing: speed 5 and delta 0.02 cover a tenth. The clamp
                // keeps a long frame from overshooting.
                transform->SetRotation(Engine::Quaternion::Slerp(transform->Rotation(), facing,
                                                                 Engine::Mathf::Clamp01(rotationSpeed * delta)));
            }
        }
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine CoroutinePresets::MovePath(Engine::Ref<Engine::Transform> transform,
                                           std::shared_ptr<const std::vector<Engine::Vector3>> path, float speed,
                                           float rotationSpeed)
{
    // MoveTo calls isPaused without testing it, so an always-false predicate is needed here rather
    // than an empty one.
    Predicate never = [] { return false; };
    Engine::Routine walk = MovePathWithPause(std::move(transform), std::move(path), speed, rotationSpeed, never);
    co_yield walk;
}

Engine::Routine CoroutinePresets::MovePathWithPause(Engine::Ref<Engine::Transform> transform,
                                                    std::shared_ptr<const std::vector<Engine::Vector3>> path,
                                                    float speed, float rotationSpeed, Predicate isPaused)
{
    // The routine's own shared pointer keeps the points alive between frames. It must not be null;
    // an empty path ends at once.
    for (size_t index = 0; index < path->size(); ++index)
    {
        Engine::Routine move = MoveTo(transform, (*path)[index], speed, rotationSpeed, isPaused);
        co_yield move;
    }
}

Engine::Routine CoroutinePresets::DelayedAction(float delay, Callback action)
{
    co_yield Engine::Wait::Seconds{delay};
    if (action)
    {
        action();
    }
}

Engine::Routine CoroutinePresets::WaitForSeconds(float seconds, Predicate isPaused)
{
    // Written as a negated less-than so that NaN also ends the wait at once.
    if (!(0.0f < seconds))
    {
        co_return;
    }
    float counted = 0.0f;
    // This yield comes before any counting, so the delta of the frame in which the wait starts
    // isn't charged to it.
    co_yield Engine::Wait::Frame{};
    while (true)
    {
        if (!isPaused())
        {
            counted += Engine::Time::DeltaTime();
        }
        if (!(counted < seconds))
        {
            co_return;
        }
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine CoroutinePresets::Timer(float seconds, Callback onCompleted)
{
    return CountDown(seconds, std::move(onCompleted), {});
}

// Counts in milliseconds but steps by whole seconds: 2.5 seconds ticks 2500, 1500 and 500, then
// completes after the third wait, about 3 seconds in all. Zero or less completes at once without a
// tick.
Engine::Routine CoroutinePresets::CountDown(float seconds, Callback onCompleted, std::function<void(int64_t)> onTick)
{
    int64_t remaining = TimeSpanParts::FromSeconds(seconds).TotalMilliseconds;
    bool first = true;
    while (true)
    {
        if (!first)
        {
            remaining -= 1000;
        }
        first = false;
        if (remaining <= 0)
        {
            if (onCompleted)
            {
                onCompleted();
            }
            co_return;
        }
        if (onTick)
        {
            onTick(remaining);
        }
        co_yield Engine::Wait::Seconds{1.0f};
    }
}

Engine::Routine CoroutinePresets::DoSmoothCount(int from, int to, float time, std::function<void(int)> onUpdate)
{
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        elapsed += Engine::Time::DeltaTime();
        float value = LerpFloat(static_cast<float>(from), static_cast<float>(to), elapsed / time);
        // Rounds to nearest, with halves going to the even number in the default mode, so 2.5
        // shows 2 and 3.5 shows 4; IntCounter truncates instead.
        onUpdate(TruncateTo<int>(std::nearbyint(value)));
        co_yield Engine::Wait::Frame{};
    }
    // Passes the integer itself, because a large int loses digits on its way through float:
    // 16777217 would become 16777216.
    onUpdate(to);
}

Engine::Routine CoroutinePresets::FloatCounter(float from, float to, float totalTime,
                                               std::function<void(float)> applyValue)
{
    Progress report = [from, to, applyValue](float progress) { applyValue(LerpFloat(from, to, progress)); };
    Engine::Routine lerp = LerpAction(totalTime, report);
    co_yield lerp;
}

Engine::Routine CoroutinePresets::IntCounter(int from, int to, float totalTime, std::function<void(int)> applyValue)
{
    // Truncation holds a rising value back until the next whole number is reached: 0 to 10 gives 9
    // at progress 0.99, and LerpAction's final report of 1 gives 10.
    Progress report = [from, to, applyValue](float progress)
    { applyValue(TruncateTo<int>(LerpFloat(static_cast<float>(from), static_cast<float>(to), progress))); };
    Engine::Routine lerp = LerpAction(totalTime, report);
    co_yield lerp;
}

Engine::Routine CoroutinePresets::IntCounter(int from, int to, int from2, int to2, float totalTime,
                                             std::function<void(int, int)> applyValue)
{
    Progress report = [from, to, from2, to2, applyValue](float progress)
    {
        int first = TruncateTo<int>(LerpFloat(static_cast<float>(from), static_cast<float>(to), progress));
        int second = TruncateTo<int>(LerpFloat(static_cast<float>(from2), static_cast<float>(to2), progress));
        applyValue(first, second);
    };
    Engine::Routine lerp = LerpAction(totalTime, report);
    co_yield lerp;
}

Engine::Routine CoroutinePresets::LongCounter(int64_t from, int64_t to, float totalTime,
                                              std::function<void(int64_t)> applyValue)
{
    Progress report = [from, to, applyValue](float progress)
    { applyValue(TruncateTo<int64_t>(LerpFloat(static_cast<float>(from), static_cast<float>(to), progress))); };
    Engine::Routine lerp = LerpAction(totalTime, report);
    co_yield lerp;
}

// Only obj's activity is tested, so an inactive target is still followed.
Engine::Routine CoroutinePresets::FollowTransform(Engine::Ref<Engine::Component> obj,
                                                  Engine::Ref<Engine::Transform> target, float seconds,
                                                  Engine::Vector3 offset)
{
    // Liveness first, so a destroyed obj or target is never touched.
    while (seconds > 0.0f && obj && target && obj->GetGameObject().ActiveInHierarchy())
    {
        seconds -= Engine::Time::DeltaTime();
        obj->GetTransform().SetPosition(target->Position() + offset);
        co_yield Engine::Wait::Frame{};
    }
}

// An object that goes inactive early ends the wait, and SetActive(false) still runs on it at that
// point. Zero or negative seconds disable it without yielding.
Engine::Routine CoroutinePresets::DelayedDisableObject(Engine::Ref<Engine::Component> obj, float seconds)
{
    while (seconds > 0.0f && obj && obj->GetGameObject().ActiveInHierarchy())
    {
        seconds -= Engine::Time::DeltaTime();
        co_yield Engine::Wait::Frame{};
    }
    if (obj)
    {
        obj->GetGameObject().SetActive(false);
    }
}
} // namespace Hollin::Utils
