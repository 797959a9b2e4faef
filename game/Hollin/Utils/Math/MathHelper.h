#pragma once

#include "Hollin/Utils/MinMax/MinMax.h"

namespace Hollin::Utils
{
// Small numeric helpers.
class MathHelper
{
public:
    // -1 or +1 with equal chance (engine random).
    [[nodiscard]] static int RandSign();
    // (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin in float, in that order; not clamped.
    [[nodiscard]] static float Remap(float value, const MinMax<float>& from, const MinMax<float>& to);
    [[nodiscard]] static float Remap(float value, float from1, float from2, float to1, float to2);
};
} // namespace Hollin::Utils
