/*
 * Arranges children in a row or a column. Setters store an option and mark the layout dirty; a
 * rebuild then calls ArrangeChildren, which measures the children, shares out or aligns the spare
 * space and places them one after another. PreferredAlong measures with the same ChildSize, so the
 * size the group asks for matches what arranging needs.
 */
#include "engine/Ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/Ui/LayoutUtility.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
namespace
{
float Along(const Padding& padding, int axis)
{
    return axis == 0 ? padding.Left + padding.Right : padding.Top + padding.Bottom;
}
} // namespace

void LinearLayoutGroup::SetSpacing(float spacing)
{
    _spacing = spacing;
    MarkDirty();
}

void LinearLayoutGroup::SetChildControlWidth(bool value)
{
    _controlWidth = value;
    MarkDirty();
}

void LinearLayoutGroup::SetChildControlHeight(bool value)
{
    _controlHeight = value;
    MarkDirty();
}

void LinearLayoutGroup::SetChildForceExpandWidth(bool value)
{
    _expandWidth = value;
    MarkDirty();
}

void LinearLayoutGroup::SetChildForceExpandHeight(bool value)
{
    _expandHeight = value;
    MarkDirty();
}

// A controlled axis takes the child's preferred size; otherwise the child keeps its current one.
float LinearLayoutGroup::ChildSize(const RectTransform& child, int axis) const
{
    if (Controls(axis))
    {
        return LayoutUtility::PreferredSize(child, axis);
    }
    return axis == 0 ? child.Width() : child.Height();
}

// Sizes add up along the main axis, while the largest child decides the cross axis. Three children
// of 30 with spacing 5 and a total padding of 10 need 110 along the main axis and 40 across it.
float LinearLayoutGroup::PreferredAlong(int axis) const
{
    int main = _vertical ? 1 : 0;
    auto children = LayoutChildren();
    float size = 0.0f;
    for (const RectTransform* child : children)
    {
        float childSize = ChildSize(*child, axis);
        size = axis == main ? size + childSize : std::max(size, childSize);
    }
    if (axis == main && children.size() > 1)
    {
        size += _spacing * static_cast<float>(children.size() - 1);
    }
    return size + Along(GetPadding(), axis);
}

void LinearLayoutGroup::ArrangeChildren()
{
    int main = _vertical ? 1 : 0;
    int cross = 1 - main;
    auto children = LayoutChildren();
    if (children.empty())
    {
        return;
    }
    const Padding& padding = GetPadding();
    Engine::Rect area = Rect().GetRect();
    float inner[2] = {area.width - Along(padding, 0), area.height - Along(padding, 1)};

    std::vector<float> sizes;
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children)
    {
        sizes.push_back(ChildSize(*child, main));
        total += sizes.back();
    }
    // With 300 inside the padding, children of 50 and 100 and spacing 10, 140 is left over.
    // Expanding adds 70 to each, giving 120 and 170; otherwise centring starts the row at 70. When
    // the children don't fit, free is negative, nothing shrinks, and centred children spill over
    // both ends.
    float free = inner[main] - total;
    if (Controls(main) && Expands(main) && free > 0.0f)
    {
        for (float& size : sizes)
        {
            size += free / static_cast<float>(sizes.size());
        }
        free = 0.0f;
    }
    float position = free * AlignmentFraction(main);
    for (size_t i = 0; i < children.size(); ++i)
    {
        RectTransform& child = *children[i];
        // Expansion across fills the whole inner size, which leaves the offset at zero whatever
        // the alignment.
        float crossSize = Controls(cross) && Expands(cross) ? inner[cross] : ChildSize(child, cross);
        float crossOffset = (inner[cross] - crossSize) * AlignmentFraction(cross);
        if (main == 0)
        {
            Place(child, padding.Left + position, padding.Top + crossOffset, sizes[i], crossSize);
        }
        else
        {
            Place(child, padding.Left + crossOffset, padding.Top + position, crossSize, sizes[i]);
        }
        position += sizes[i] + _spacing;
    }
}
} // namespace Engine
