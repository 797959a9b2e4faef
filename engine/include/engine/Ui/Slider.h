#pragma once

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/IDragHandler.h"
#include "engine/Ui/IInitializePotentialDragHandler.h"
#include "engine/Ui/IPointerDownHandler.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/SliderDirection.h"

namespace Engine
{
class RectTransform;

// A value between MinValue and MaxValue (whole numbers rounded half to even when WholeNumbers). Pressing or
// dragging over its rect while interactable sets the value from the pointer's place along the direction. The fill
// rect is stretched from the start to the value and the handle rect is anchored at the value.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler
{
public:
    [[nodiscard]] float MinValue() const { return _min; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    [[nodiscard]] SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    [[nodiscard]] float Value() const { return _value; }
    // Clamped (and rounded); raises OnValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float value);

    [[nodiscard]] RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    [[nodiscard]] float Constrain(float value) const;
    void Apply(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _value = 0.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};
} // namespace Engine
