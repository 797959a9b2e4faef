#include "Hollin/Utils/UI/CircleProgressBarWithCap.h"

#include <cmath>

#include "engine/Math/Quaternion.h"

namespace Hollin::Utils
{
namespace
{
constexpr float kDegToRad = 0.017453292f;
}

void CircleProgressBarWithCap::SetFillAmount(float value)
{
    _image->SetFillAmount(value);
    float fill = _image->FillAmount();
    float angle = _image->FillClockwise() ? -90.0f - 360.0f * fill : -90.0f + 360.0f * fill;
    float radians = angle * kDegToRad;
    auto cos = static_cast<float>(std::cos(static_cast<double>(radians)));
    auto sin = static_cast<float>(std::sin(static_cast<double>(radians)));
    _cap->SetAnchoredPosition({_radius * cos, _radius * sin});
    _cap->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}
} // namespace Hollin::Utils
