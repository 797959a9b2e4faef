#pragma once

#include "engine/Math/Rect.h"

namespace Engine
{
class RectTransform;
}

namespace Hollin::Utils
{
// World-space rectangles of UI elements (minimum corner, width and height).
class UiElementExtensions
{
public:
    // Size delta times world scale, centred on the world position of the element's rect centre.
    [[nodiscard]] static Engine::Rect WorldRect(const Engine::RectTransform& element);
    // From the lower-left world corner to the upper-right one.
    [[nodiscard]] static Engine::Rect GetWorldRect(const Engine::RectTransform& element);
    // Overlap with positive area of the WorldRects; touching edges do not overlap.
    [[nodiscard]] static bool Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b);
    // With allowInverse a negative width or height is normalised first.
    [[nodiscard]] static bool Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b,
                                       bool allowInverse);
    // The intersection of the GetWorldRects when they overlap (same strict test), else the zero rectangle.
    static bool GetOverlapRect(const Engine::RectTransform& element, const Engine::RectTransform& other,
                               Engine::Rect& overlap);
};
} // namespace Hollin::Utils
