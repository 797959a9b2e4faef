#pragma once

#include <vector>

#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Bezier sampling and corner smoothing of polylines.
class CurveUtility
{
public:
    [[nodiscard]] static Engine::Vector3 CalculateBezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                                                         const Engine::Vector3& end, float t);

    // The points at t = 0, then t raised by smooth (float addition) while t stays below 1; t = 1 is not among
    // them. A step below 1e-6 (zero, negative and NaN included) is logged as an error and gives the point at
    // t = 0 alone, instead of sampling forever.
    [[nodiscard]] static std::vector<Engine::Vector3> CalculateBezierPoints(const Engine::Vector3& start,
                                                                            const Engine::Vector3& middle,
                                                                            const Engine::Vector3& end, float smooth);

    // Replaces every bent joint with a Bezier arc starting and ending at most smoothRange from the joint.
    // Needs at least two points (fewer throws std::out_of_range).
    [[nodiscard]] static std::vector<Engine::Vector3>
    CalculateSmoothPositions(const std::vector<Engine::Vector3>& positions, float smoothRange,
                             float cornerSmooth = 0.1f);
};
} // namespace Hollin::Utils
