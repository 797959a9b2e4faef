#pragma once

#include "Hollin/Utils/MinMax/MinMax.h"

namespace Engine
{
class SeededRandom;
}

namespace Hollin::Utils
{
// Operations on MinMax ranges. Integer bounds turn into floats where the result is a float.
class MinMaxExtensions
{
public:
    // Min + (Max - Min) * t, t clamped to [0, 1].
    [[nodiscard]] static float Lerp(const MinMax<float>& range, float t);
    [[nodiscard]] static float Lerp(const MinMax<int>& range, float t);
    // 0 for an empty range, else the clamped position of value inside the range.
    [[nodiscard]] static float InverseLerp(const MinMax<float>& range, float value);
    [[nodiscard]] static float InverseLerp(const MinMax<int>& range, float value);

    // Engine random: Max is included.
    [[nodiscard]] static int GetRandomBetween(const MinMax<int>& range);
    // Caller's generator: Max is excluded, unlike the engine form; Min > Max throws std::out_of_range.
    [[nodiscard]] static int GetRandomBetween(const MinMax<int>& range, Engine::SeededRandom& rand);
    // Engine random: both ends possible.
    [[nodiscard]] static float GetRandomBetween(const MinMax<float>& range);
    // Caller's generator: Min + next double * (Max - Min); Max itself never comes out.
    [[nodiscard]] static float GetRandomBetween(const MinMax<float>& range, Engine::SeededRandom& rand);

    // Min below Min, else Max above Max, else value; a reversed range therefore gives Min first.
    [[nodiscard]] static int Clamp(const MinMax<int>& range, int value);
    [[nodiscard]] static float Clamp(const MinMax<float>& range, float value);

    [[nodiscard]] static MinMax<float> Multiply(const MinMax<float>& range, float factor);
};
} // namespace Hollin::Utils
