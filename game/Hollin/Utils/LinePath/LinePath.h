#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/UiLineRenderer.h"

namespace Hollin::Utils
{
// A corner-smoothed UI path through the points of the LinePointsRoot markers under a root, handed to a line
// renderer; it answers the point at a fraction of its length. Rebuilt only by UpdateSpline.
class LinePath : public Engine::Component
{
public:
    void SetLineRenderer(Engine::Ref<Engine::UiLineRenderer> lineRenderer) { _lineRenderer = std::move(lineRenderer); }
    // The Bezier step at a corner; a step below 1e-6 is logged and samples one point per corner.
    void SetCornerSmooth(float cornerSmooth) { _cornerSmooth = cornerSmooth; }
    void SetSmoothRange(float smoothRange) { _smoothRange = smoothRange; }
    void SetRoot(Engine::Ref<Engine::Transform> root) { _root = std::move(root); }
    [[nodiscard]] Engine::Transform* Root() const { return _root.Get(); }

    // Collects the active markers depth first, smooths their points and hands them to the renderer. Needs at
    // least two points (fewer throws std::out_of_range).
    void UpdateSpline();
    // The point array the line renderer holds.
    [[nodiscard]] std::vector<Engine::Vector2> GetPositions() const;
    // The sum of the segment lengths, in float; 0 below two points.
    [[nodiscard]] float CalculateLength() const;
    // The point at that fraction (clamped to [0, 1]) of the length.
    [[nodiscard]] Engine::Vector2 GetPositionAt(float percentage) const;

private:
    Engine::Ref<Engine::UiLineRenderer> _lineRenderer;
    float _cornerSmooth = 0.1f;
    float _smoothRange = 1.0f;
    Engine::Ref<Engine::Transform> _root;
    std::vector<Engine::Vector2> _currentPositions;
};
} // namespace Hollin::Utils
