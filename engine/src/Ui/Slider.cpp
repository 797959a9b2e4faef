/*
 * Turns pointer positions or assigned numbers into a value within a range and shows it by moving
 * anchors. Pointer events become a fraction of the slider's rectangle, then a value; every value
 * change goes through Apply, which constrains, stores, redraws and notifies in that order. The
 * direction affects only the drawing and the reading of the pointer, not the value.
 */
#include "engine/Ui/Slider.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Engine
{
namespace
{
bool Reversed(SliderDirection direction)
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Axis(SliderDirection direction)
{
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
} // namespace

// The stored value is applied again because the new bound may exclude it; listeners are told only
// if it had to change.
void Slider::SetMinValue(float value)
{
    _min = value;
    Apply(_value, true);
}

void Slider::SetMaxValue(float value)
{
    _max = value;
    Apply(_value, true);
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Apply(_value, true);
}

void Slider::SetDirection(SliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

float Slider::Constrain(float value) const
{
    // NaN compares unequal even to itself, so if stored it would count as a change on each Apply.
    if (std::isnan(value))
    {
        value = _min;
    }
    // The bounds are sorted first, so a minimum above the maximum still gives a valid clamp.
    float low = std::fmin(_min, _max);
    float high = std::fmax(_min, _max);
    value = Mathf::Clamp(value, low, high);
    return _wholeNumbers ? Mathf::Round(value) : value;
}

void Slider::SetValue(float value)
{
    Apply(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Apply(value, false);
}

float Slider::NormalizedValue() const
{
    // An empty range has no fraction to compute and counts as the low end.
    return _max == _min ? 0.0f : Mathf::InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(_min, _max, value));
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fill = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handle = rect;
    UpdateVisuals();
}

void Slider::Apply(float value, bool notify)
{
    float constrained = Constrain(value);
    bool changed = constrained != _value;
    _value = constrained;
    // Redrawn even when the value is unchanged, since a new range moves the same value to another
    // fraction. It comes before the event, so listeners see value and visuals in step.
    UpdateVisuals();
    if (changed && notify)
    {
        OnValueChanged.Raise(_value);
    }
}

void Slider::UpdateVisuals()
{
    float t = NormalizedValue();
    int axis = Axis(_direction);
    bool reversed = Reversed(_direction);
    // The fill stretches from the starting side, and the handle sits at its moving end: at t =
    // 0.25 from right to left, the fill spans 0.75..1 and the handle is at 0.75. The other axis
    // stays fully stretched.
    if (auto* fill = _fill.Get())
    {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        (axis == 0 ? min.x : min.y) = reversed ? 1.0f - t : 0.0f;
        (axis == 0 ? max.x : max.y) = reversed ? 1.0f : t;
        fill->SetAnchors(min, max);
    }
    if (auto* handle = _handle.Get())
    {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        float at = reversed ? 1.0f - t : t;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData)
{
    auto* rect = RectTransform::Of(GetTransform());
    if (!rect || !IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.Position,
                                                                  canvas ? canvas->EventCamera() : nullptr, local))
    {
        return;
    }
    Rect area = rect->GetRect();
    int axis = Axis(_direction);
    float extent = axis == 0 ? area.width : area.height;
    if (extent <= 0.0f)
    {
        return;
    }
    // With area.x = -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75. The clamp
    // holds the value at an end while the pointer is beyond the rectangle.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - area.x : local.y - area.y)) / extent);
    SetNormalizedValue(Reversed(_direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // The handle follows the finger at once.
    eventData.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    SetFromPointer(eventData);
}
} // namespace Engine
