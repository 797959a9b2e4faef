#pragma once

#include <cstdint>
#include <string>

#include "engine/Math/Vector2.h"

namespace Engine
{
// The engine's shared random source. Seedable so runs and tests repeat.
class Random
{
public:
    static void InitState(uint32_t seed);
    // A value in [0, 1]; both ends are possible.
    [[nodiscard]] static float Value();
    // An integer in [min, max); Range(a, a) is a, and a reversed range counts down from min.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max]; both ends are possible.
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // A point inside (or on) the unit circle.
    [[nodiscard]] static Vector2 InsideUnitCircle();
    // A raw 32-bit draw (for GUIDs and generators seeded from the engine).
    [[nodiscard]] static uint32_t NextUInt();
};

// A caller-owned generator with its own seed, for code that must not share the engine's sequence.
class SeededRandom
{
public:
    explicit SeededRandom(int seed);
    // A non-negative int below INT32_MAX.
    [[nodiscard]] int Next();
    // An int in [0, maxExclusive); throws std::out_of_range when maxExclusive < 0.
    [[nodiscard]] int Next(int maxExclusive);
    // An int in [min, max); throws std::out_of_range when min > max; Next(a, a) is a.
    [[nodiscard]] int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1).
    [[nodiscard]] double NextDouble();

private:
    uint64_t _state;
    [[nodiscard]] uint64_t NextRaw();
};

// A random version-4 GUID, lower case, 8-4-4-4-12.
[[nodiscard]] std::string NewGuid();
} // namespace Engine
