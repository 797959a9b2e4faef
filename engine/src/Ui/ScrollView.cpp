/*
 * Moves a content rectangle inside a viewport by drag, inertia and spring-back. Drag handlers
 * place the content from the positions saved at the start of the drag, while LateUpdate measures
 * the drag speed and, once the drag ends, glides or springs the content with it. Both paths ask
 * CalculateOffset how far the content has strayed and write through SetContentAnchoredPosition,
 * which locks disabled axes and notifies listeners. Bounds are compared in the viewport's local
 * space, and each axis is handled by itself.
 */
#include "engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Engine
{
namespace
{
float Component2(Vector2 v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

void SetComponent(Vector2& v, int axis, float value)
{
    (axis == 0 ? v.x : v.y) = value;
}

// How far an over-stretched content follows the pointer: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f)
    {
        return 0.0f;
    }
    float sign = overStretching >= 0.0f ? 1.0f : -1.0f;
    // Approaches viewSize but never reaches it: 100 past the edge of a 200 view gives (1 - 1 /
    // 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has passed the target from either side; snapping to it prevents
    // oscillation and leaves no velocity.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}
} // namespace

// Without an assigned viewport the view's own rectangle serves as one, so callers need a null
// check only for an object that has no RectTransform.
RectTransform* ScrollView::Viewport() const
{
    if (auto* viewport = _viewport.Get())
    {
        return viewport;
    }
    return RectTransform::Of(GetTransform());
}

Rect ScrollView::ViewBounds() const
{
    RectTransform* viewport = Viewport();
    return viewport ? viewport->GetRect() : Rect();
}

Rect ScrollView::ContentBounds() const
{
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport)
    {
        return {};
    }
    // All four corners are taken because a rotated or flipped content need not have its lowest
    // point in the first one.
    auto corners = content->WorldCorners();
    Vector2 min(viewport->InverseTransformPoint(corners[0]));
    Vector2 max = min;
    for (const auto& corner : corners)
    {
        Vector2 local(viewport->InverseTransformPoint(corner));
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Rect view = ViewBounds();
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        float excess = Component2(view.Size(), axis) - (Component2(max, axis) - Component2(min, axis));
        if (excess > 0.0f)
        {
            // Content 60 high in a view of 100 has an excess of 40. With pivot y at 1 all of it
            // goes below, so the top edge still decides the alignment; with 0.5 each side gets 20.
            SetComponent(min, axis, Component2(min, axis) - excess * Component2(pivot, axis));
            SetComponent(max, axis, Component2(max, axis) + excess * (1.0f - Component2(pivot, axis)));
        }
    }
    return Rect::MinMax(min, max);
}

// Returns the correction that brings the content back over the view after a move by delta, or zero
// on an axis that needs none. Delta is in anchored-position units and is added to viewport-local
// bounds unscaled, so the content's parent should share the viewport's scale and axes.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == ScrollMovementType::Unrestricted)
    {
        return offset;
    }
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!enabled[axis])
        {
            continue;
        }
        float min = Component2(content.Min(), axis) + Component2(delta, axis);
        float max = Component2(content.Max(), axis) + Component2(delta, axis);
        float minOffset = Component2(view.Min(), axis) - min;
        float maxOffset = Component2(view.Max(), axis) - max;
        // A negative minOffset means a gap at the low edge: view 0..100 with content 10..210 gives
        // -10. The tolerance keeps rounding noise from counting as a gap, which would keep
        // LateUpdate moving the content.
        if (minOffset < -0.001f)
        {
            SetComponent(offset, axis, minOffset);
        }
        else if (maxOffset > 0.001f)
        {
            SetComponent(offset, axis, maxOffset);
        }
    }
    return offset;
}

void ScrollView::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
    {
        return;
    }
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal)
    {
        position.x = current.x;
    }
    if (!_vertical)
    {
        position.y = current.y;
    }
    // Listeners hear only of real moves, and after the write, so the normalized position they get
    // is the new one.
    if (position != current)
    {
        content->SetAnchoredPosition(position);
        OnValueChanged.Raise(NormalizedPosition());
    }
}

bool ScrollView::LocalCursor(const PointerEventData& eventData, Vector2& local) const
{
    RectTransform* viewport = Viewport();
    if (!viewport)
    {
        return false;
    }
    // The pointer is converted with the camera of the nearest canvas above the viewport, or with
    // none if there is no canvas.
    Canvas* canvas = viewport->GetGameObject().GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.Position,
                                                                    canvas ? canvas->EventCamera() : nullptr, local);
}

// Ends a glide before a drag begins. Content outside its bounds still springs back, since
// _dragging is not yet set.
void ScrollView::OnInitializePotentialDrag(PointerEventData& /*eventData*/)
{
    _velocity = Vector2::Zero();
}

void ScrollView::OnBeginDrag(PointerEventData& eventData)
{
    // From the press, not from where the drag threshold was crossed, so the content stays under the finger.
    PointerEventData atPress = eventData;
    atPress.Position = eventData.PressPosition;
    if (!IsActiveAndEnabled() || !_content.Get() || !LocalCursor(atPress, _pointerStart))
    {
        return;
    }
    // OnDrag measures from this pair of start positions, so both must be stored before _dragging
    // allows it to run.
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData)
{
    Vector2 cursor;
    // A drag that was refused at its start, or cut off by OnDisable, stays ignored until the next
    // OnBeginDrag.
    if (!_dragging || !IsActiveAndEnabled() || !_content.Get() || !LocalCursor(eventData, cursor))
    {
        return;
    }
    // Computed from the start rather than from the last event, so corrections at the edge do not
    // add up over the drag.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // Now the content sits exactly at the edge; the elastic mode then gives back a part of the
    // overshoot. An overshoot of 100 in a 200 view has offset -100, and subtracting about -43
    // leaves the content 43 past the edge.
    position += offset;
    if (_movementType == ScrollMovementType::Elastic)
    {
        Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
        {
            float over = Component2(offset, axis);
            if (over != 0.0f)
            {
                SetComponent(position, axis,
                             Component2(position, axis) - RubberDelta(over, Component2(view.Size(), axis)));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// Leaves _velocity as measured, so LateUpdate carries the movement on.
void ScrollView::OnEndDrag(PointerEventData& /*eventData*/)
{
    _dragging = false;
}

void ScrollView::OnDisable()
{
    _dragging = false;
    _velocity = Vector2::Zero();
    // Otherwise the first drag frame after enabling could measure a speed from an outdated
    // position.
    _hasPrevious = false;
}

void ScrollView::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (!content)
    {
        return;
    }
    float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    // Content at rest within its bounds is left alone, so it raises no events.
    if (!_dragging && deltaTime > 0.0f && (offset != Vector2::Zero() || _velocity != Vector2::Zero()))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            float speed = Component2(_velocity, axis);
            float over = Component2(offset, axis);
            if (_movementType == ScrollMovementType::Elastic && over != 0.0f)
            {
                float now = Component2(position, axis);
                // The target is the in-bounds position, now + over. The spring changes speed
                // itself, so the inertia decay is not applied as well.
                SetComponent(position, axis, SmoothDamp(now, now + over, speed, _elasticity, deltaTime));
            }
            else if (_inertia)
            {
                // Raising the rate to the elapsed time makes the decay independent of frame rate:
                // at a rate of 0.25, a speed of 800 falls to 400 after half a second, in however
                // many frames.
                speed *= std::pow(_decelerationRate, deltaTime);
                // Decay alone would never reach zero, and the content would creep on.
                if (std::fabs(speed) < 1.0f)
                {
                    speed = 0.0f;
                }
                SetComponent(position, axis, Component2(position, axis) + speed * deltaTime);
            }
            else
            {
                speed = 0.0f;
            }
            SetComponent(_velocity, axis, speed);
        }
        if (_movementType == ScrollMovementType::Clamped)
        {
            // Cuts off whatever part of this frame's glide would cross an edge.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && deltaTime > 0.0f && _hasPrevious)
    {
        Vector2 measured = (content->AnchoredPosition() - _previousPosition) / deltaTime;
        // Blends towards the latest speed, by a fifth in a 0.02 second frame, so one uneven frame
        // does not decide the glide after release.
        _velocity = Vector2::Lerp(_velocity, measured, deltaTime * 10.0f);
    }
    // Taken last, so the next measurement covers everything that moved the content since this
    // frame.
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

// Gives 0 with the low edges aligned and 1 with the high edges aligned: content -150..250 in a
// view of 0..100 hides 300, and 150 / 300 is 0.5. With nothing hidden the result is just 0 or 1,
// which avoids the division.
Vector2 ScrollView::NormalizedPosition() const
{
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis)
    {
        float hidden = Component2(content.Size(), axis) - Component2(view.Size(), axis);
        float value = hidden > 0.0f ? (Component2(view.Min(), axis) - Component2(content.Min(), axis)) / hidden
                                    : (Component2(view.Min(), axis) > Component2(content.Min(), axis) ? 1.0f : 0.0f);
        SetComponent(result, axis, value);
    }
    return result;
}

// The inverse of NormalizedPosition: it finds where the content's low edge should be and shifts
// the anchored position by the difference. Values outside 0..1 are not clamped here; unless
// movement is unrestricted, LateUpdate then brings the content back.
void ScrollView::SetNormalizedPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
    {
        return;
    }
    Rect bounds = ContentBounds();
    Rect view = ViewBounds();
    Vector2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
    {
        float hidden = Component2(bounds.Size(), axis) - Component2(view.Size(), axis);
        float wantedMin = Component2(view.Min(), axis) - Component2(position, axis) * hidden;
        SetComponent(anchored, axis, Component2(anchored, axis) + wantedMin - Component2(bounds.Min(), axis));
    }
    SetContentAnchoredPosition(anchored);
    // An earlier glide would otherwise carry the content away from the requested place.
    _velocity = Vector2::Zero();
}
} // namespace Engine
