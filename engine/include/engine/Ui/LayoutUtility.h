#pragma once

namespace Engine
{
class RectTransform;

// Reads the preferred sizes layouts work with.
class LayoutUtility
{
public:
    // The object's preferred width (axis 0) or height (axis 1): a LayoutElement's override when set, else the
    // largest of its active layout elements, else 0.
    [[nodiscard]] static float PreferredSize(const RectTransform& rect, int axis);
    // Whether its parent's layout group places it (active, and not marked to ignore layout).
    [[nodiscard]] static bool TakesPartInLayout(const RectTransform& rect);
};
} // namespace Engine
