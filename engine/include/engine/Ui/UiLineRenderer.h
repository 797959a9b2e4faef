#pragma once

#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Ui/Graphic.h"

namespace Engine
{
// A polyline drawn in the rect's local space (points relative to the pivot), Thickness canvas units wide, in the
// graphic's colour. The material's main-texture offset and scale move and repeat the line's pattern.
class UiLineRenderer : public Graphic
{
public:
    [[nodiscard]] const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
    [[nodiscard]] float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { _thickness = thickness < 0.0f ? 0.0f : thickness; }

private:
    std::vector<Vector2> _points;
    float _thickness = 10.0f;
};
} // namespace Engine
