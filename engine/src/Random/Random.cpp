/*
 * Supplies random numbers from two separate kinds of source: one process-wide Mersenne Twister
 * behind Random and NewGuid, and SeededRandom objects that each carry their own state. The shared
 * engine starts from a fixed seed, so the same calls in the same order give the same results until
 * InitState sets another seed. Each draw moves it on, including the four that NewGuid takes.
 */
#include "engine/Random/Random.h"

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine
{
namespace
{
std::mt19937& Engine()
{
    static std::mt19937 engine(12345u);
    return engine;
}
} // namespace

void Random::InitState(uint32_t seed)
{
    Engine().seed(seed);
}

uint32_t Random::NextUInt()
{
    return static_cast<uint32_t>(Engine()());
}

float Random::Value()
{
    // Dividing by the largest 32-bit value makes both ends reachable, 0 and exactly 1.
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Equal ends would give a span of 0 and a modulo by zero. No number is drawn in this case.
    if (minInclusive == maxExclusive)
    {
        return minInclusive;
    }
    if (maxExclusive < minInclusive)
    {
        // The range runs downwards: (max, min].
        auto span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
        // Range(5, 2) has a span of 3 and gives 5, 4 or 3, never 2.
        return static_cast<int>(static_cast<int64_t>(minInclusive) - static_cast<int64_t>(NextUInt() % span));
    }
    // Subtracted in 64 bits, as the distance may not fit an int: the full int range gives
    // 4294967295, which still fits the unsigned span.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    float t = Value();
    float value = minInclusive + (maxInclusive - minInclusive) * t;
    // The float sum may round past an end; the range is closed, so keep it inside.
    const float low = std::fmin(minInclusive, maxInclusive);
    const float high = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(value, low), high);
}

Vector2 Random::InsideUnitCircle()
{
    for (;;)
    {
        // Points are drawn from the surrounding square until one falls in the circle, which keeps
        // them evenly spread. About 79 percent pass, so the number of draws per call varies.
        Vector2 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.SqrMagnitude() <= 1.0f)
        {
            return p;
        }
    }
}

SeededRandom::SeededRandom(int seed) : _state(static_cast<uint64_t>(static_cast<int64_t>(seed)) ^ 0x9E3779B97F4A7C15ull)
{
}

uint64_t SeededRandom::NextRaw()
{
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SeededRandom::NextDouble()
{
    // The top 53 bits fill a double's precision exactly, and scaling by 2 to the power of -53
    // gives a value from 0 up to but not including 1.
    return static_cast<double>(NextRaw() >> 11) * (1.0 / 9007199254740992.0);
}

int SeededRandom::Next()
{
    return static_cast<int>(NextDouble() * std::numeric_limits<int>::max());
}

int SeededRandom::Next(int maxExclusive)
{
    if (maxExclusive < 0)
    {
        throw std::out_of_range("'maxValue' must be greater than zero.");
    }
    // A maximum of 0 is accepted and gives 0.
    return static_cast<int>(NextDouble() * maxExclusive);
}

int SeededRandom::Next(int minInclusive, int maxExclusive)
{
    if (minInclusive > maxExclusive)
    {
        throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    }
    auto span = static_cast<int64_t>(maxExclusive) - minInclusive;
    // For -3 and 2 the span is 5, so a draw of 0.5 gives 2.5, cut to 2, and the result is -1.
    // Equal ends give the minimum.
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextDouble() * static_cast<double>(span)));
}

std::string NewGuid()
{
    // Drawn in separate statements to fix their order, since the evaluation order of function
    // arguments is unspecified.
    uint32_t a = Random::NextUInt();
    uint32_t b = Random::NextUInt();
    uint32_t c = Random::NextUInt();
    uint32_t d = Random::NextUInt();
    b = (b & 0xFFFF0FFFu) | 0x00004000u; // version 4
    c = (c & 0x3FFFFFFFu) | 0x80000000u; // variant 10
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFFFu, c >> 16, c & 0xFFFFu, d);
}
} // namespace Engine
