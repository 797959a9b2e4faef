/*
 * Gives stateless scalar functions for clamping, interpolation, rounding and cyclic values. Lerp,
 * InverseLerp and Repeat end in Clamp, which passes NaN through. Rounding follows the current
 * floating-point mode, half to even by default.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine
{
// Single-precision math helpers with the engine's rules.
struct Mathf
{
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPi / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPi;
    // The smallest positive float (a denormal), the engine's epsilon.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * epsilon)
    [[nodiscard]] static bool Approximately(float a, float b)
    {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        // The comparison is strict, so the epsilon floor is what lets 0 match 0. Against 0, a
        // value of 1e-6 still fails, because its tolerance is about 1e-12.
        return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
    }
    [[nodiscard]] static float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static int Clamp(int value, int min, int max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    [[nodiscard]] static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    [[nodiscard]] static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static float InverseLerp(float a, float b, float value)
    {
        // Equal ends would divide by zero, so they give 0. Reversed ends work: (10, 0, 2.5) gives
        // 0.75.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Rounds half to even, as the game's amounts require.
    [[nodiscard]] static float Round(float value) { return std::nearbyint(value); }
    // 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in an int, or the cast is undefined.
    [[nodiscard]] static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
    [[nodiscard]] static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
    [[nodiscard]] static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta)
    {
        // Returning the target itself prevents an overshoot: 9 towards 10 by 3 gives 10.
        if (std::fabs(target - current) <= maxDelta)
        {
            return target;
        }
        return current + (target > current ? 1.0f : -1.0f) * maxDelta;
    }
    [[nodiscard]] static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    [[nodiscard]] static float Repeat(float t, float length)
    {
        // Using floor brings negative t into range: t = -1 with length 3 gives 2. The clamp
        // absorbs rounding error, so the result can equal length.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    [[nodiscard]] static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        // With length 3, t = 5 lies in the falling half of the 6-long cycle and gives 3 - 2 = 1.
        return length - std::fabs(t - length);
    }
    // Rounds half to even at the given number of decimals, computed in double.
    [[nodiscard]] static double RoundHalfEven(double value, int decimals)
    {
        double factor = std::pow(10.0, decimals);
        // 0.125 at 2 decimals goes to 12.5, then 12, then 0.12.
        return std::nearbyint(value * factor) / factor;
    }
};
} // namespace Engine
