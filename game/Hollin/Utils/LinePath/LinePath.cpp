/*
 * Builds a 2D polyline from the markers under the root and answers length and position queries on
 * it. UpdateSpline gathers and smooths the points, then stores the result in _currentPositions and
 * in the line renderer. CalculateLength and GetPositionAt read the former, GetPositions the
 * latter, so moved markers have no effect until UpdateSpline runs again.
 */
#include "Hollin/Utils/LinePath/LinePath.h"

#include "Hollin/Utils/Curve/CurveUtility.h"
#include "Hollin/Utils/LinePath/LinePointsRoot.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"

namespace Hollin::Utils
{
void LinePath::UpdateSpline()
{
    Engine::Transform& root = *_root;
    std::vector<Engine::Vector3> points;
    // The order in which the markers are returned is the order in which their points join the
    // path.
    for (const LinePointsRoot* marker : root.GetGameObject().GetComponentsInChildren<LinePointsRoot>(false))
    {
        auto part = marker->GetPoints(root);
        points.insert(points.end(), part.begin(), part.end());
    }
    std::vector<Engine::Vector3> smooth = CurveUtility::CalculateSmoothPositions(points, _smoothRange, _cornerSmooth);
    _currentPositions.clear();
    for (const Engine::Vector3& point : smooth)
    {
        _currentPositions.emplace_back(point.x, point.y);
    }
    _lineRenderer->SetPoints(_currentPositions);
}

std::vector<Engine::Vector2> LinePath::GetPositions() const
{
    return _lineRenderer->Points();
}

float LinePath::CalculateLength() const
{
    float length = 0.0f;
    for (size_t i = 1; i < _currentPositions.size(); ++i)
    {
        length += Engine::Vector2::Distance(_currentPositions[i - 1], _currentPositions[i]);
    }
    return length;
}

// Walks the segments, taking off each length until the rest fits in one. With segments of 3 and 1,
// 0.875 means distance 3.5; 0.5 remains after the first, so the result is halfway along the
// second.
Engine::Vector2 LinePath::GetPositionAt(float percentage) const
{
    if (_currentPositions.empty())
    {
        return Engine::Vector2::Zero();
    }
    if (_currentPositions.size() == 1 || percentage == 0.0f)
    {
        return _currentPositions.front();
    }
    float distance = Engine::Mathf::Clamp01(percentage) * CalculateLength();
    for (size_t k = 1; k < _currentPositions.size(); ++k)
    {
        Engine::Vector2 from = _currentPositions[k - 1];
        Engine::Vector2 to = _currentPositions[k];
        float length = Engine::Vector2::Distance(from, to);
        if (distance <= length)
        {
            // A zero-length segment (two equal points) is its own start, not 0 / 0.
            float t = length > 0.0f ? Engine::Mathf::Clamp01(distance / length) : 0.0f;
            return from + (to - from) * t;
        }
        distance -= length;
    }
    // Rounding in the subtractions can leave a small remainder past the last segment, which then
    // means the end point.
    return _currentPositions.back();
}
} // namespace Hollin::Utils
