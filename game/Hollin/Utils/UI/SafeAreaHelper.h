#pragma once

namespace Engine
{
class RectTransform;
}

namespace Hollin::Utils
{
// Fixed screen-edge anchors in place of a device safe area (the game reads none).
class SafeAreaHelper
{
public:
    static constexpr float kBottomAnchor = 0.014f;
    static constexpr float kTopAnchor = 0.9725f;

    // bottom: the lower anchor goes to 0.014 of the parent's height with no offset; top: the upper anchor to
    // 0.9725. The horizontal anchors and offsets are left alone.
    static void ApplySafeArea(Engine::RectTransform& rectTransform, bool top, bool bottom);
};
} // namespace Hollin::Utils
