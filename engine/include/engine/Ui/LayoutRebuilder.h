#pragma once

#include <cstdint>

namespace Engine
{
class RectTransform;

// Keeps layouts up to date. A change that can move a layout (a group's settings, a child added, removed,
// activated or resized, a label's text) marks the outermost layout around it; RebuildDirty lays the marked ones
// out again: first inside out (children, then fitters, then groups), then groups again outside in, so sizes a
// parent hands down reach the grandchildren. Changes that only move a layout (a child moved or reordered, new
// anchors or pivot of the same size, a layout element switched on or off) and what the layouts change while they
// run are marked late: a root canvas lays them out in its frame pass, together with everything marked under it.
class LayoutRebuilder
{
public:
    static void MarkForRebuild(RectTransform& rect);
    static void MarkForLateRebuild(RectTransform& rect);
    // Marks the parent's layout late when the child's parent arranges its children.
    static void MarkChildMoved(RectTransform& child);
    // Every root canvas lays out its whole tree in its next frame pass (the text measurer changed).
    static void MarkEverything();
    [[nodiscard]] static uint64_t EverythingVersion();
    static void RebuildDirty();
    // The frame pass of a root canvas: lays out every marked layout under top, late ones too, or with everything
    // the whole tree.
    static void RebuildDirtyUnder(RectTransform& top, bool everything);
    // Lays out the subtree under rect now, marked or not.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    [[nodiscard]] static bool IsRebuilding();
};
} // namespace Engine
