/*
 * Describes a rectangle by corner and size and tests points and other rectangles against it,
 * assuming width and height are not negative.
 */
#pragma once

#include "engine/Math/Vector2.h"

namespace Engine
{
// An axis-aligned 2D rectangle from its minimum corner and size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}

    [[nodiscard]] static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    // Half-open, so adjoining rectangles do not both claim a shared edge: from 0 with width 10, x
    // = 0 is inside and 10 is not.
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] bool Overlaps(const Rect& o) const
    {
        // Strict comparisons: rectangles that merely touch along an edge do not overlap.
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    // Exact per field, unlike Vector2's ==.
    friend bool operator==(const Rect& a, const Rect& b) = default;
};
} // namespace Engine
