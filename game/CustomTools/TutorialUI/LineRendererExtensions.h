#pragma once

#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Rendering/LineRenderer.h"

namespace CustomTools::TutorialUI::LineRendererExtensions
{
// The line's point count becomes the number of points, then its points are set in order.
inline void ApplyPositions(Engine::LineRenderer& lineRenderer, const std::vector<Engine::Vector3>& points)
{
    lineRenderer.SetPositionCount(points.size());
    for (size_t i = 0; i < points.size(); ++i)
    {
        lineRenderer.SetPosition(i, points[i]);
    }
}
} // namespace CustomTools::TutorialUI::LineRendererExtensions
