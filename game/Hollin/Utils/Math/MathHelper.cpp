/*
 * Draws a random sign and maps values linearly between two ranges.
 */
#include "Hollin/Utils/Math/MathHelper.h"

#include "engine/Random/Random.h"

namespace Hollin::Utils
{
int MathHelper::RandSign()
{
    // The engine's int range leaves out its upper end, so 0 or 1 becomes -1 or +1.
    return Engine::Random::Range(0, 2) * 2 - 1;
}

float MathHelper::Remap(float value, const MinMax<float>& from, const MinMax<float>& to)
{
    return Remap(value, from.Min(), from.Max(), to.Min(), to.Max());
}

float MathHelper::Remap(float value, float from1, float from2, float to1, float to2)
{
    return (value - from1) * (to2 - to1) / (from2 - from1) + to1;
}
} // namespace Hollin::Utils
