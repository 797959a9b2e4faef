#include "Hollin/Utils/UI/EditableFields/EditableFloatSlider.h"

#include <cmath>

#include "Hollin/Utils/UI/EditableFields/EditableFloatField.h"
#include "engine/Ui/Slider.h"

namespace Hollin::Utils
{
void EditableFloatSlider::Awake()
{
    if (Engine::Slider* slider = _slider.Get())
    {
        slider->OnValueChanged.Add(this, &EditableFloatSlider::OnSliderChanged);
    }
}

void EditableFloatSlider::Init(float value, MinMax<float> range, Callback onChanged)
{
    _onChanged = std::move(onChanged);
    if (Engine::Slider* slider = _slider.Get())
    {
        slider->SetMinValue(range.Min());
        slider->SetMaxValue(range.Max());
        slider->SetValueWithoutNotify(value);
    }
    if (EditableFloatField* field = _valueField.Get())
    {
        field->Init(value, [this](float typed) { OnFieldChanged(typed); });
    }
}

void EditableFloatSlider::OnFieldChanged(float value)
{
    if (Engine::Slider* slider = _slider.Get())
    {
        slider->SetValue(value);
    }
}

void EditableFloatSlider::OnSliderChanged(float value)
{
    // In double, so that a float just above a half (0.135f) is not pulled back onto it.
    double scale = std::pow(10.0, _roundDigits);
    auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
    if (Engine::Slider* slider = _slider.Get())
    {
        slider->SetValueWithoutNotify(rounded);
    }
    if (_onChanged)
    {
        _onChanged(rounded);
    }
    if (EditableFloatField* field = _valueField.Get())
    {
        field->SetValueSilent(rounded);
    }
}
} // namespace Hollin::Utils
