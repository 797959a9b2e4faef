#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Quadratic Bezier curves.
class BezierHelper
{
public:
    // (2 t u) middle + u^2 start + t^2 end with u = 1 - t, t clamped to [0, 1].
    [[nodiscard]] static Engine::Vector2 CalculateBezier(Engine::Vector2 start, Engine::Vector2 middle,
                                                         Engine::Vector2 end, float t);
    [[nodiscard]] static Engine::Vector3 CalculateBezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                                                         const Engine::Vector3& end, float t);
    // The length of the polyline through the points at t = i / resolution, summed in float; 0 below 1.
    [[nodiscard]] static float ApproximateBezierLength(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                       const Engine::Vector3& p2, int resolution = 20);
    [[nodiscard]] static float ApproximateBezierLength(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2,
                                                       int resolution = 20);
};
} // namespace Hollin::Utils
