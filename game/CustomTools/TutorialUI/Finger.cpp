/*
 * Drives the hand through a single routine slot: each loop is a coroutine that Restart puts into
 * _routine after stopping the one before, while the one-shot calls stop the loop and play a clip
 * directly. The loops are put together from PlayAndWait and GlideTo, which they yield as nested
 * routines. The calls that show the hand activate its object first and end the old loop before
 * they place the rect, so that loop cannot move it away again.
 */
#include "CustomTools/TutorialUI/Finger.h"

#include <stdexcept>

#include <cmath>
#include <utility>
#include <vector>

#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "Hollin/Utils/LinePath/LinePath.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace CustomTools::TutorialUI
{
namespace
{
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kArrivedSqrDistance = 1e-10f;
constexpr float kPathHoldSeconds = 0.4f;

float SqrDistance(Engine::Vector2 a, Engine::Vector2 b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

void Finger::SetClips(Engine::AnimationClipPtr press, Engine::AnimationClipPtr unpress, Engine::AnimationClipPtr click,
                      Engine::AnimationClipPtr pointOut)
{
    _press = std::move(press);
    _unpress = std::move(unpress);
    _click = std::move(click);
    _pointOut = std::move(pointOut);
}

// Throws without a builder. The finger must also have a parent, because the clone is built under
// it.
Finger& Finger::SpawnClone(bool disableOverlay)
{
    if (!_cloneBuilder)
    {
        throw std::logic_error("This finger has no builder to copy it with");
    }
    auto& transform = GetGameObject().GetTransform();
    Engine::Transform* parent = transform.Parent();
    Finger& clone = _cloneBuilder(*parent);
    // Handed on so that a clone can be cloned in turn.
    clone.SetCloneBuilder(_cloneBuilder);
    clone.GetGameObject().GetTransform().SetSiblingIndex(transform.GetSiblingIndex() + 1);
    if (disableOverlay)
    {
        if (auto* canvas = clone._canvas.Get())
        {
            Engine::Object::DestroyImmediate(canvas);
        }
        clone._canvas = nullptr;
    }
    return clone;
}

// Each enabling makes the hand opaque again, so SetTransparent(true) has to come after the call
// that activates it.
void Finger::OnEnable()
{
    SetTransparent(false);
}

void Finger::Show()
{
    GetGameObject().SetActive(true);
}

void Finger::Restart(Engine::Routine routine)
{
    StopRoutine(_routine);
    _routine = StartRoutine(std::move(routine));
}

void Finger::Play(const Engine::AnimationClipPtr& clip)
{
    if (auto* animation = _animation.Get(); animation != nullptr && clip)
    {
        animation->Play(clip->Name());
    }
}

void Finger::ClickAt(Engine::Vector2 position)
{
    Show();
    StopRoutine(_routine);
    _fingerRect->SetAnchoredPosition(position);
    Play(_click);
}

void Finger::ClickAt(Engine::Vector2 position, float clickTime)
{
    Show();
    StopRoutine(_routine);
    _fingerRect->SetAnchoredPosition(position);
    Restart(TimedClickLoop(clickTime));
}

void Finger::PointAt(Engine::Vector2 position)
{
    Show();
    StopRoutine(_routine);
    _fingerRect->SetAnchoredPosition(position);
    Play(_pointOut);
}

void Finger::MoveLoop(Engine::Vector2 from, Engine::Vector2 to)
{
    MoveLoop([from] { return from; }, [to] { return to; });
}

void Finger::MoveLoop(PointSource from, PointSource to)
{
    // Hiding first resets more than the loop: it undoes a mirrored hand and restores the default
    // scale. A flip or a scale meant for this drag must therefore be set after the call.
    Hide();
    Show();
    Restart(DragLoop(std::move(from), std::move(to)));
}

void Finger::FollowSpline(Hollin::Utils::LinePath& spline)
{
    FollowSpline(spline, spline.GetPositionAt(0.0f));
}

void Finger::FollowSpline(Hollin::Utils::LinePath& spline, Engine::Vector2 startPosition)
{
    Show();
    StopRoutine(_routine);
    Restart(PathLoop(Engine::Ref<Hollin::Utils::LinePath>(spline), startPosition));
}

void Finger::Hide()
{
    GetGameObject().SetActive(false);
    _routine.Reset();
    if (auto* animation = _animation.Get();
        animation != nullptr && animation->GetGameObject().GetTransform().LocalScale().x < 0.0f)
    {
        FlipHorizontal();
    }
    SetScale(_defaultScale);
}

void Finger::FlipHorizontal()
{
    auto& transform = _animation->GetGameObject().GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    scale.x = -scale.x;
    transform.SetLocalScale(scale);
}

// Replaces the size of each axis instead of multiplying it: 1.5 on (-1, 1, 1) gives (-1.5, 1.5,
// 1.5), and calling it again changes nothing. A zero axis counts as positive.
void Finger::SetScale(float scale)
{
    Engine::Vector3 current = _fingerRect->LocalScale();
    auto signedScale = [scale](float axis) { return axis >= 0.0f ? scale : -scale; };
    _fingerRect->SetLocalScale({signedScale(current.x), signedScale(current.y), signedScale(current.z)});
}

void Finger::SetTransparent(bool isTransparent)
{
    _isTransparent = isTransparent;
    if (auto* group = _transparencyCanvasGroup.Get())
    {
        group->SetAlpha(isTransparent ? 0.0f : 1.0f);
    }
}

Engine::Routine Finger::PlayAndWait(Engine::AnimationClipPtr clip)
{
    if (!clip)
    {
        // Still one frame, so a loop of missing clips cannot spin within a frame.
        co_yield Engine::Wait::Frame{};
        co_return;
    }
    Engine::Routine play = Hollin::Utils::AnimationExtensions::PlayRoutine(_animation, clip);
    co_yield play;
}

// Moves at constant speed whatever the frame rate. With 100 units to go and a step of 16, t is
// 0.16. Once the step covers the rest, the hand lands exactly on the target, so it neither
// overshoots nor circles around it. A hand already there finishes without waiting a frame.
Engine::Routine Finger::GlideTo(Engine::Vector2 target)
{
    while (SqrDistance(_fingerRect->AnchoredPosition(), target) >= kArrivedSqrDistance)
    {
        Engine::Vector2 current = _fingerRect->AnchoredPosition();
        float step = _moveSpeed * Engine::Time::DeltaTime();
        float distance = std::sqrt(SqrDistance(current, target));
        if (distance <= step)
        {
            _fingerRect->SetAnchoredPosition(target);
        }
        else
        {
            float t = step / distance;
            _fingerRect->SetAnchoredPosition(
                {current.x + (target.x - current.x) * t, current.y + (target.y - current.y) * t});
        }
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine Finger::TimedClickLoop(float clickTime)
{
    while (true)
    {
        Engine::Routine press = PlayAndWait(_press);
        co_yield press;
        co_yield Engine::Wait::Seconds{clickTime};
        Engine::Routine unpress = PlayAndWait(_unpress);
        co_yield unpress;
    }
}

Engine::Routine Finger::DragLoop(PointSource from, PointSource to)
{
    while (true)
    {
        _fingerRect->SetAnchoredPosition(from());
        Engine::Routine press = PlayAndWait(_press);
        co_yield press;
        // The target is asked for only after the press has played, so movement during the press
        // still counes for this glide.
        Engine::Routine glide = GlideTo(to());
        co_yield glide;
        Engine::Routine unpress = PlayAndWait(_unpress);
        co_yield unpress;
    }
}

Engine::Routine Finger::PathLoop(Engine::Ref<Hollin::Utils::LinePath> spline, Engine::Vector2 startPosition)
{
    // The points and the length are taken once for the whole routine. A spline that is reshaped
    // later needs a new FollowSpline call before its new length and first point count.
    std::vector<Engine::Vector2> points = spline->GetPositions();
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
    {
        length += std::sqrt(SqrDistance(points[i - 1], points[i]));
    }
    Engine::Vector2 first = points.empty() ? Engine::Vector2{} : points.front();
    while (true)
    {
        _fingerRect->SetAnchoredPosition(startPosition);
        Engine::Routine press = PlayAndWait(_press);
        co_yield press;
        // The start position may lie off the path, and this glide bridges the gap to the first
        // point.
        Engine::Routine glide = GlideTo(first);
        co_yield glide;
        float walked = 0.0f;
        // Distance walked over length gives the fraction: at 1000 units per second, a frame of
        // 0.02 s moves 20 units, or 0.1 of a 200-unit path. The last step can ask for slightly
        // more than 1. A path with fewer than two points has length 0 and skips the loop, which
        // also avoids dividing by zero.
        while (walked < length)
        {
            walked += _moveSpeed * Engine::Time::DeltaTime();
            _fingerRect->SetAnchoredPosition(spline->GetPositionAt(walked / length));
            co_yield Engine::Wait::Frame{};
        }
        co_yield Engine::Wait::Seconds{kPathHoldSeconds};
        Engine::Routine unpress = PlayAndWait(_unpress);
        co_yield unpress;
    }
}
} // namespace CustomTools::TutorialUI
