#pragma once

#include <algorithm>
#include <vector>

#include "engine/Math/Color.h"

namespace Content::PainterShapes
{
// A point of a painted shape, in whatever space its painter draws.
struct Point
{
    float X;
    float Y;
};

// The colour darkened or lightened by a factor, each channel capped at 1.
[[nodiscard]] inline Engine::Color Shade(const Engine::Color& color, float factor)
{
    return {std::min(1.0f, color.r * factor), std::min(1.0f, color.g * factor), std::min(1.0f, color.b * factor),
            color.a};
}

// Even-odd test of a point against a closed polygon.
[[nodiscard]] inline bool InsidePolygon(const std::vector<Point>& points, float x, float y)
{
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Point& a = points[i];
        const Point& b = points[j];
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
        {
            in = !in;
        }
    }
    return in;
}
} // namespace Content::PainterShapes
