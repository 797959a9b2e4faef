/*
 * Moves an object along a quadratic curve in a routine and reports the end through a callback or a
 * task. Both kinds of flight fix start, target and control point once, when the routine begins,
 * and then derive the position from the progress value at each step. Flights awaited as tasks are
 * also kept in a list that OnDestroy completes; a plain callback gets no such call from there.
 */
#include "Core/FlyingObject/FlyingObject.h"

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "Hollin/Utils/Curve/BezierHelper.h"
#include "engine/Async/Scheduler.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Random/Random.h"

namespace Core::FlyingObject
{
using Hollin::Utils::BezierHelper;
using Hollin::Utils::CoroutinePresets;

Engine::Vector3 FlyingObject::RandomControlPoint(const Engine::Vector3& start, const Engine::Vector3& d,
                                                 const Engine::Vector3& p)
{
    // Drawn in this order: the side, the reach along the way, the sideways share.
    const float u = Engine::Random::Value();
    const float r = Engine::Random::Range(0.2f, 0.4f);
    const float q = Engine::Random::Range(-1.0f, 1.0f);
    const float s = u < 0.5f ? -1.0f : 1.0f;
    // With d = (10, 0, 0), p = (0, 10, 0), r = 0.3, s = -1 and q = 0.5 the result is start + (3,
    // -1.5, 0). The sideways part is at most 0.4 of p, on either side.
    return start + d * Engine::Mathf::Clamp(r, 0.0f, 1.0f) + p * (r * s * q);
}

void FlyingObject::FlyTo(Engine::Vector3 target, float time, std::function<void()> onCompleted)
{
    StartRoutine(DoFly(target, time, std::move(onCompleted)));
}

Engine::Task<> FlyingObject::FlyToAnchoredAsync(Engine::Vector3 anchoredTarget, float time)
{
    auto done = std::make_shared<Engine::TaskCompletionSource<void>>();
    // The list and the callback share one source, and either may complete it first; TrySetResult
    // allows for the other coming later.
    _pendingFlights.push_back(done);
    StartRoutine(DoFlyAnchored(anchoredTarget, time, [done] { done->TrySetResult(); }));
    return done->GetTask();
}

Engine::Routine FlyingObject::DoFly(Engine::Vector3 targetPos, float flyingTime, std::function<void()> onCompleted)
{
    auto& transform = GetTransform();
    const Engine::Vector3 start = transform.Position();
    const Engine::Vector3 d = targetPos - start;
    // The way turned by a quarter circle in the xy plane, with z carried over: (3, 4, 0) becomes
    // (-4, 3, 0).
    const Engine::Vector3 p(-d.y, d.x, d.z);
    const Engine::Vector3 control = RandomControlPoint(start, d, p);
    // The step callback holds a weak handle, so a step that comes after the transform is destroyed
    // does nothing.
    Engine::Ref<Engine::Transform> moved(transform);
    Engine::Routine lerp = CoroutinePresets::LerpAction(
        flyingTime,
        [moved, start, control, targetPos](float t)
        {
            if (auto* alive = moved.Get())
            {
                alive->SetPosition(BezierHelper::CalculateBezier(start, control, targetPos, t));
            }
        },
        std::move(onCompleted));
    co_yield lerp;
}

Engine::Routine FlyingObject::DoFlyAnchored(Engine::Vector3 targetPosAnchored, float flyingTime,
                                            std::function<void()> onCompleted)
{
    auto& rect = RectTransform();
    const Engine::Vector2 start2 = rect.AnchoredPosition();
    const Engine::Vector3 start(start2.x, start2.y, 0.0f);
    const Engine::Vector3 target(targetPosAnchored.x, targetPosAnchored.y, 0.0f);
    // In rectangle space the sideways term runs along the way itself, so the path stays on the straight line.
    const Engine::Vector3 d = target - start;
    // With d passed for p the control point is start + d * r * (1 + s * q), between 0 and 0.8 of
    // the way, so chance varies the pace and not the line.
    const Engine::Vector3 control = RandomControlPoint(start, d, d);
    Engine::Ref<Engine::RectTransform> moved(rect);
    Engine::Routine lerp = CoroutinePresets::LerpAction(
        flyingTime,
        [moved, start, control, target](float t)
        {
            if (auto* alive = moved.Get())
            {
                const Engine::Vector3 point = BezierHelper::CalculateBezier(start, control, target, t);
                alive->SetAnchoredPosition({point.x, point.y});
            }
        },
        std::move(onCompleted));
    co_yield lerp;
}

void FlyingObject::OnDestroy()
{
    // Completed from the frame loop, not inside the destroy: the waiter may tidy up the icon it was flying.
    auto pending = std::move(_pendingFlights);
    // The lambda owns its copy of the list, so it can run after this object is gone.
    auto complete = [pending]
    {
        for (const auto& flight : pending)
        {
            flight->TrySetResult();
        }
    };
    if (auto* scheduler = Engine::Scheduler::Current())
    {
        scheduler->Post(complete);
    }
    else
    {
        // Without a scheduler there is nothing to post to, so the waiters are released on the
        // spot.
        complete();
    }
}
} // namespace Core::FlyingObject
