#include "Hollin/Utils/Curve/CurveUtility.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Hollin/Utils/Curve/BezierHelper.h"
#include "engine/Log/Log.h"

namespace Hollin::Utils
{
namespace
{
// A million samples per curve at most; anything finer is a content mistake, and zero or less never ends.
constexpr float kMinStep = 1e-6f;

Engine::Vector3 NormalizeOrZero(const Engine::Vector3& v)
{
    float length = v.Magnitude();
    return length > 1e-5f ? v / length : Engine::Vector3::Zero();
}
} // namespace

Engine::Vector3 CurveUtility::CalculateBezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                                              const Engine::Vector3& end, float t)
{
    return BezierHelper::CalculateBezier(start, middle, end, t);
}

std::vector<Engine::Vector3> CurveUtility::CalculateBezierPoints(const Engine::Vector3& start,
                                                                 const Engine::Vector3& middle,
                                                                 const Engine::Vector3& end, float smooth)
{
    std::vector<Engine::Vector3> points;
    if (!(smooth >= kMinStep))
    {
        Engine::Log::Error(fmt::format("Bezier step {} is too small to sample the curve; sampled t = 0 only", smooth));
        return {CalculateBezier(start, middle, end, 0.0f)};
    }
    // Below 1, a step of at least 1e-6 always moves t: the float spacing there is about 6e-8.
    for (float t = 0.0f; t < 1.0f; t += smooth)
    {
        points.push_back(CalculateBezier(start, middle, end, t));
    }
    return points;
}

std::vector<Engine::Vector3> CurveUtility::CalculateSmoothPositions(const std::vector<Engine::Vector3>& positions,
                                                                    float smoothRange, float cornerSmooth)
{
    if (positions.size() < 2)
    {
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    std::vector<Engine::Vector3> result{positions[0]};
    Engine::Vector3 inDir = NormalizeOrZero(positions[1] - positions[0]);
    for (size_t i = 1; i + 1 < positions.size(); ++i)
    {
        const Engine::Vector3& p = positions[i];
        Engine::Vector3 outDir = NormalizeOrZero(positions[i + 1] - p);
        // inDir changes only at a bent joint, so a run of nearly straight joints compares with the direction
        // before the run.
        if ((inDir - outDir).SqrMagnitude() < 1e-10f)
        {
            result.push_back(p);
            continue;
        }
        float a = std::min(smoothRange, (p - positions[i - 1]).Magnitude());
        float b = std::min(smoothRange, (p - positions[i + 1]).Magnitude());
        std::vector<Engine::Vector3> arc = CalculateBezierPoints(p - inDir * a, p, p + outDir * b, cornerSmooth);
        result.insert(result.end(), arc.begin(), arc.end());
        inDir = outDir;
    }
    result.push_back(positions.back());
    return result;
}
} // namespace Hollin::Utils
