#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Image.h"

namespace Core::ActionStage
{
// A fill slider: the image is filled to value / maxValue.
class HpSlider : public Engine::Component
{
public:
    static constexpr float kMinMaxValue = 0.01f;

    void SetImage(Engine::Ref<Engine::Image> image) { _image = std::move(image); }

    [[nodiscard]] float MaxValue() const { return _maxValue; }
    // Kept at 0.01 or more so the fill never divides by zero; does not refill the image by itself.
    void SetMaxValue(float value);
    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value);

private:
    Engine::Ref<Engine::Image> _image;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};
} // namespace Core::ActionStage
