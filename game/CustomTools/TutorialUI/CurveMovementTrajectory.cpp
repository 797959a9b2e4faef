/*
 * Samples the children's positions, smooths them into one polyline and uses that both for the line
 * renderer and for GetPositionAt, so a point asked for lies on the drawn line. Setup, Awake and a
 * change noticed in Update all go through Recalculate, which renews the snapshot and the curve
 * together. Queries in between answer from the last result.
 */
#include "CustomTools/TutorialUI/CurveMovementTrajectory.h"

#include <algorithm>
#include <cmath>

#include "CustomTools/TutorialUI/LineRendererExtensions.h"
#include "Hollin/Utils/Curve/CurveUtility.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/LineRenderer.h"

namespace CustomTools::TutorialUI
{
void CurveMovementTrajectory::Setup(Engine::LineRenderer& lineRenderer, float cornerSmooth, float smoothRange,
                                    float prefferedTiling)
{
    _lineRenderer = &lineRenderer;
    _cornerSmooth = cornerSmooth;
    _smoothRange = smoothRange;
    _prefferedTiling = prefferedTiling;
    Recalculate();
}

void CurveMovementTrajectory::Awake()
{
    Recalculate();
}

void CurveMovementTrajectory::Update()
{
    // Follows its children as they move.
    if (ChildPositions() != _lastChildPositions)
    {
        Recalculate();
    }
}

std::vector<Engine::Vector3> CurveMovementTrajectory::ChildPositions() const
{
    std::vector<Engine::Vector3> points;
    const auto& transform = GetGameObject().GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
    {
        points.push_back(transform.GetChild(i).Position());
    }
    return points;
}

void CurveMovementTrajectory::Recalculate()
{
    _lastChildPositions = ChildPositions();
    // Fewer than two points make no curve, so they are kept as they are and never reach the
    // smoothing.
    _currentPositions =
        _lastChildPositions.size() < 2
            ? _lastChildPositions
            : Hollin::Utils::CurveUtility::CalculateSmoothPositions(_lastChildPositions, _smoothRange, _cornerSmooth);
    // The curve is stored by now, so GetPositionAt works even without a renderer; only the drawing
    // is skipped.
    auto* line = _lineRenderer.Get();
    if (line == nullptr)
    {
        return;
    }
    LineRendererExtensions::ApplyPositions(*line, _currentPositions);
    const float length = Length();
    if (length > 0.0f)
    {
        Engine::Vector2 scale = line->MainTextureScale();
        // Stretches the tiling so that scale times length is the preferred tiling times a whole
        // number. With tiling 3 and length 4.6 the scale is 3 * 5 / 4.6, about 3.26, which gives
        // 15 over the whole line. The check above keeps a zero length out of the division.
        scale.x = _prefferedTiling * std::nearbyint(length) / length;
        line->SetMainTextureScale(scale);
    }
}

float CurveMovementTrajectory::Length() const
{
    float length = 0.0f;
    for (size_t i = 1; i < _currentPositions.size(); ++i)
    {
        length += Engine::Vector3::Distance(_currentPositions[i - 1], _currentPositions[i]);
    }
    return length;
}

Engine::Vector3 CurveMovementTrajectory::GetPositionAt(float percentage) const
{
    if (_currentPositions.empty())
    {
        return Engine::Vector3();
    }
    if (_currentPositions.size() == 1 || percentage == 0.0f)
    {
        return _currentPositions.front();
    }
    // Turns the fraction into a distance and uses it up segment by segment. With segments of 2 and
    // 4, a percentage of 0.5 gives 3: the first segment takes 2, and the 1 left over is a quarter
    // of the second.
    float distance = std::clamp(percentage, 0.0f, 1.0f) * Length();
    for (size_t i = 1; i < _currentPositions.size(); ++i)
    {
        const Engine::Vector3& from = _currentPositions[i - 1];
        const Engine::Vector3& to = _currentPositions[i];
        const float segment = Engine::Vector3::Distance(from, to);
        if (distance <= segment)
        {
            const float t = segment > 0.0f ? std::clamp(distance / segment, 0.0f, 1.0f) : 0.0f;
            return from + (to - from) * t;
        }
        distance -= segment;
    }
    // Rounding in the subtractions can leave a sliver of distance after the last segment, and the
    // curve's end answers for it.
    return _currentPositions.back();
}
} // namespace CustomTools::TutorialUI
