#pragma once

#include <functional>

#include "Hollin/Utils/MinMax/MinMax.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class Slider;
}

namespace Hollin::Utils
{
class EditableFloatField;

// A slider with a value field beside it: dragging reports the value rounded to _roundDigits decimals (halves to
// even), typing moves the slider (within its range) and so reports through the same path.
class EditableFloatSlider : public Engine::Component
{
public:
    using Callback = std::function<void(float)>;

    void SetSlider(Engine::Ref<Engine::Slider> slider) { _slider = std::move(slider); }
    void SetValueField(Engine::Ref<EditableFloatField> field) { _valueField = std::move(field); }
    void SetRoundDigits(int digits) { _roundDigits = digits; }

    void Init(float value, MinMax<float> range, Callback onChanged);

protected:
    void Awake() override;

private:
    void OnFieldChanged(float value);
    void OnSliderChanged(float value);

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<EditableFloatField> _valueField;
    int _roundDigits = 2;
    Callback _onChanged;
};
} // namespace Hollin::Utils
