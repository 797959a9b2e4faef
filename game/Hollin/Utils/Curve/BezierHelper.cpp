/*
 * Evaluates quadratic Bezier curves and estimates their length from chords, with one template per
 * job so that the 2D and 3D overloads share the same arithmetic.
 */
#include "Hollin/Utils/Curve/BezierHelper.h"

#include "engine/Math/Mathf.h"

namespace Hollin::Utils
{
namespace
{
template <class V> V Evaluate(const V& start, const V& middle, const V& end, float t)
{
    t = Engine::Mathf::Clamp01(t);
    float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 0.5, 0.25 and 0.25, so the curve bends toward
    // middle without generally reaching it.
    return middle * (2.0f * t * u) + start * (u * u) + end * (t * t);
}

template <class V> float Length(const V& p0, const V& p1, const V& p2, int resolution)
{
    if (resolution < 1)
    {
        return 0.0f;
    }
    float length = 0.0f;
    V previous = Evaluate(p0, p1, p2, 0.0f);
    for (int i = 1; i <= resolution; ++i)
    {
        // The casts keep the division fractional; i == resolution gives exactly 1, so the last
        // chord ends at p2.
        V point = Evaluate(p0, p1, p2, static_cast<float>(i) / static_cast<float>(resolution));
        // Chords cut corners, so low resolutions underestimate: (0,0), (1,2), (2,0) gives 2 at
        // resolution 1 and about 2.83 at 2.
        length += (point - previous).Magnitude();
        previous = point;
    }
    return length;
}
} // namespace

Engine::Vector2 BezierHelper::CalculateBezier(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end,
                                              float t)
{
    return Evaluate(start, middle, end, t);
}

Engine::Vector3 BezierHelper::CalculateBezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                                              const Engine::Vector3& end, float t)
{
    return Evaluate(start, middle, end, t);
}

float BezierHelper::ApproximateBezierLength(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                            const Engine::Vector3& p2, int resolution)
{
    return Length(p0, p1, p2, resolution);
}

float BezierHelper::ApproximateBezierLength(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2, int resolution)
{
    return Length(p0, p1, p2, resolution);
}
} // namespace Hollin::Utils
