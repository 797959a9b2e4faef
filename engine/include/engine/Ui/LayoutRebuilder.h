#pragma once

namespace Engine
{
class RectTransform;

// Keeps layouts up to date. A change that can move a layout (a group's settings, a child added, removed,
// activated or resized, a label's text) marks the outermost layout around it; RebuildDirty lays the marked ones
// out again: first inside out (children, then fitters, then groups), then groups again outside in, so sizes a
// parent hands down reach the grandchildren.
class LayoutRebuilder
{
public:
    static void MarkForRebuild(RectTransform& rect);
    static void RebuildDirty();
    // Lays out the subtree under rect now, marked or not.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    [[nodiscard]] static bool IsRebuilding();
};
} // namespace Engine
