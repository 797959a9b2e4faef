/*
 * Stateless vector arithmetic in float: rotation, mean points, linear remapping and projection
 * onto a line. The vector Remap applies the scalar one to each axis, and the mean and projection
 * overloads each repeat one formula for their vector type.
 */
#include "Hollin/Utils/Math/VectorExtensions.h"

#include <cmath>

#include "engine/Math/Quaternion.h"

namespace Hollin::Utils
{
namespace
{
constexpr float kDegToRad = 0.017453292f;
}

Engine::Vector3 VectorExtensions::Rotate(const Engine::Vector3& v, const Engine::Vector3& degrees)
{
    return Engine::Quaternion::Euler(degrees) * v;
}

Engine::Vector2 VectorExtensions::Rotate(Engine::Vector2 v, float degrees)
{
    float radians = degrees * kDegToRad;
    auto cos = static_cast<float>(std::cos(static_cast<double>(radians)));
    auto sin = static_cast<float>(std::sin(static_cast<double>(radians)));
    // The standard 2D rotation: (1, 0) turned by 90 degrees gives about (0, 1).
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Engine::Vector3 VectorExtensions::CalculateCenter(std::span<const Engine::Vector3> points)
{
    Engine::Vector3 sum;
    for (const Engine::Vector3& p : points)
    {
        sum += p;
    }
    float count = static_cast<float>(points.size());
    return {sum.x / count, sum.y / count, sum.z / count};
}

Engine::Vector2 VectorExtensions::CalculateCenter(std::span<const Engine::Vector2> points)
{
    Engine::Vector2 sum;
    for (Engine::Vector2 p : points)
    {
        sum += p;
    }
    float count = static_cast<float>(points.size());
    return {sum.x / count, sum.y / count};
}

Engine::Vector2 VectorExtensions::CalculateCenter(std::span<const Engine::Vector2Int> points)
{
    Engine::Vector2 sum;
    for (Engine::Vector2Int p : points)
    {
        // Converted before the addition, so large coordinates cannot overflow an int sum.
        sum += Engine::Vector2(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    float count = static_cast<float>(points.size());
    return {sum.x / count, sum.y / count};
}

float VectorExtensions::Remap(float s, float a1, float a2, float b1, float b2)
{
    // Remap(5, 0, 10, 100, 200) is 5 * 100 / 10 + 100 = 150. Equal a1 and a2 divide by zero,
    // giving infinity or NaN.
    return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

Engine::Vector2 VectorExtensions::Remap(Engine::Vector2 s, Engine::Vector2 a1, Engine::Vector2 a2, Engine::Vector2 b1,
                                        Engine::Vector2 b2)
{
    return {Remap(s.x, a1.x, a2.x, b1.x, b2.x), Remap(s.y, a1.y, a2.y, b1.y, b2.y)};
}

float VectorExtensions::InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value)
{
    Engine::Vector3 ab = b - a;
    // Dividing by the squared length of ab makes the result a fraction of ab without a square
    // root: for a (0, 0, 0), b (10, 0, 0) and value (5, 3, 0) it is 50 / 100 = 0.5.
    return Engine::Vector3::Dot(value - a, ab) / Engine::Vector3::Dot(ab, ab);
}

float VectorExtensions::InverseLerp(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 value)
{
    Engine::Vector2 ab = b - a;
    return Engine::Vector2::Dot(value - a, ab) / Engine::Vector2::Dot(ab, ab);
}
} // namespace Hollin::Utils
