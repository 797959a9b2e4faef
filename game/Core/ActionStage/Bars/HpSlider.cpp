/*
 * Turns a value and a maximum into an image fill.
 */
#include "Core/ActionStage/Bars/HpSlider.h"

#include <algorithm>

namespace Core::ActionStage
{
void HpSlider::SetMaxValue(float value)
{
    _maxValue = std::max(value, kMinMaxValue);
}

void HpSlider::SetValue(float value)
{
    // Stored unclamped and even without an image, so Value() returns exactly what was set.
    _value = value;
    if (Engine::Image* image = _image.Get())
    {
        image->SetFillAmount(_value / _maxValue);
    }
}
} // namespace Core::ActionStage
