#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
// A radial fill with a cap that sits at the end of the arc.
class CircleProgressBarWithCap : public Engine::Component
{
public:
    void SetImage(Engine::Ref<Engine::Image> image) { _image = std::move(image); }
    void SetCap(Engine::Ref<Engine::RectTransform> cap) { _cap = std::move(cap); }
    void SetRadius(float radius) { _radius = radius; }

    // Fills the image (clamped by it) and turns the cap to the arc's end: -90 - 360 f degrees when the image
    // fills clockwise, -90 + 360 f otherwise.
    void SetFillAmount(float value);

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::RectTransform> _cap;
    float _radius = 50.0f;
};
} // namespace Hollin::Utils
