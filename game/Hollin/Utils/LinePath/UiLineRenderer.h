#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector2.h"

namespace Hollin::Utils
{
// The point array of a UI polyline, in the anchored units of its object. It holds the points for LinePath and
// the tutorial overlay; the platform layer has no UI line drawing yet, so nothing draws them.
class UiLineRenderer : public Engine::Component
{
public:
    [[nodiscard]] const std::vector<Engine::Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Engine::Vector2> points) { _points = std::move(points); }

private:
    std::vector<Engine::Vector2> _points;
};
} // namespace Hollin::Utils
