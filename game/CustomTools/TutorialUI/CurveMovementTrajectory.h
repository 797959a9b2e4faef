#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class LineRenderer;
}

namespace CustomTools::TutorialUI
{
// A textured line along a smoothed curve through this object's children, in child order.
class CurveMovementTrajectory : public Engine::Component
{
public:
    void Setup(Engine::LineRenderer& lineRenderer, float cornerSmooth = 0.1f, float smoothRange = 1.0f,
               float prefferedTiling = 3.0f);

    [[nodiscard]] const std::vector<Engine::Vector3>& Positions() const { return _currentPositions; }
    // The point at that fraction of the curve's length: the first point at exactly 0, the last past 1.
    [[nodiscard]] Engine::Vector3 GetPositionAt(float percentage) const;
    // Takes the children's positions again, smooths them and lays the line and its tiling along them.
    void Recalculate();

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] std::vector<Engine::Vector3> ChildPositions() const;
    [[nodiscard]] float Length() const;

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _cornerSmooth = 0.1f;
    float _smoothRange = 1.0f;
    float _prefferedTiling = 3.0f;
    std::vector<Engine::Vector3> _currentPositions;
    std::vector<Engine::Vector3> _lastChildPositions;
};
} // namespace CustomTools::TutorialUI
