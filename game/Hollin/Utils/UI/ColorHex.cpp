#include "Hollin/Utils/UI/ColorHex.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Math/Mathf.h"

namespace Hollin::Utils
{
namespace
{
int ToByte(float channel)
{
    // Clamp01 lets NaN through, and casting NaN to an integer is undefined.
    if (std::isnan(channel))
    {
        return 0;
    }
    return static_cast<int>(std::nearbyint(Engine::Mathf::Clamp01(channel) * 255.0f));
}
} // namespace

std::string ColorHex::ToRgb(const Engine::Color& color)
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}
} // namespace Hollin::Utils
