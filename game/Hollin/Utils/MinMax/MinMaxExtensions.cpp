/*
 * Interpolation, random draws, clamping and scaling on ranges, with interpolation and draws built
 * on the engine's math and random functions. Nothing here sorts the two bounds, so a reversed
 * range enters the formulas as written.
 */
#include "Hollin/Utils/MinMax/MinMaxExtensions.h"

#include <limits>

#include "engine/Math/Mathf.h"
#include "engine/Random/Random.h"

namespace Hollin::Utils
{
float MinMaxExtensions::Lerp(const MinMax<float>& range, float t)
{
    return Engine::Mathf::Lerp(range.Min(), range.Max(), t);
}

float MinMaxExtensions::Lerp(const MinMax<int>& range, float t)
{
    // The bounds become floats because the result may lie between whole numbers: (1, 4) at 0.5
    // gives 2.5.
    return Engine::Mathf::Lerp(static_cast<float>(range.Min()), static_cast<float>(range.Max()), t);
}

float MinMaxExtensions::InverseLerp(const MinMax<float>& range, float value)
{
    return Engine::Mathf::InverseLerp(range.Min(), range.Max(), value);
}

float MinMaxExtensions::InverseLerp(const MinMax<int>& range, float value)
{
    return Engine::Mathf::InverseLerp(static_cast<float>(range.Min()), static_cast<float>(range.Max()), value);
}

int MinMaxExtensions::GetRandomBetween(const MinMax<int>& range)
{
    // Max + 1 would overflow at the top of the int range; there Max simply cannot come out.
    if (range.Max() == std::numeric_limits<int>::max())
    {
        return Engine::Random::Range(range.Min(), range.Max());
    }
    // The engine's int range leaves out its upper end, hence the + 1: (1, 3) asks for Range(1, 4)
    // and yields 1, 2 or 3.
    return Engine::Random::Range(range.Min(), range.Max() + 1);
}

int MinMaxExtensions::GetRandomBetween(const MinMax<int>& range, Engine::SeededRandom& rand)
{
    // With the same (1, 3) this form yields 1 or 2.
    return rand.Next(range.Min(), range.Max());
}

float MinMaxExtensions::GetRandomBetween(const MinMax<float>& range)
{
    return Engine::Random::Range(range.Min(), range.Max());
}

float MinMaxExtensions::GetRandomBetween(const MinMax<float>& range, Engine::SeededRandom& rand)
{
    // The difference stays in float; the product and the sum are done in double.
    float span = range.Max() - range.Min();
    return static_cast<float>(static_cast<double>(range.Min()) + rand.NextDouble() * static_cast<double>(span));
}

int MinMaxExtensions::Clamp(const MinMax<int>& range, int value)
{
    // Testing Min first matters for a reversed range: with Min 10 and Max 0, a value of 5 becomes
    // 10 but 12 becomes 0.
    if (value < range.Min())
    {
        return range.Min();
    }
    return value > range.Max() ? range.Max() : value;
}

float MinMaxExtensions::Clamp(const MinMax<float>& range, float value)
{
    if (value < range.Min())
    {
        return range.Min();
    }
    return value > range.Max() ? range.Max() : value;
}

MinMax<float> MinMaxExtensions::Multiply(const MinMax<float>& range, float factor)
{
    // A negative factor reverses the order: (1, 3) times -2 is (-2, -6).
    return {range.Min() * factor, range.Max() * factor};
}
} // namespace Hollin::Utils
