/*
 * Gives layout groups their shared base: settings that mark the layout dirty, the list of children
 * to arrange, and the conversion from top-left offsets to anchored positions. A derived group asks
 * for the children, computes offsets and sizes, and hands each child to Place.
 */
#include "engine/Ui/LayoutGroup.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/LayoutUtility.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
void LayoutGroup::SetPadding(const Padding& padding)
{
    _padding = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAlignment alignment)
{
    _childAlignment = alignment;
    MarkDirty();
}

void LayoutGroup::MarkDirty()
{
    if (auto* rect = RectTransform::Of(GetTransform()))
    {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}

RectTransform& LayoutGroup::Rect() const
{
    auto* rect = RectTransform::Of(GetTransform());
    if (!rect)
    {
        throw std::logic_error("A layout group needs a rect transform: " + GetGameObject().Name());
    }
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject().Children())
    {
        auto* rect = RectTransform::Of(child->GetTransform());
        if (rect && LayoutUtility::TakesPartInLayout(*rect))
        {
            children.push_back(rect);
        }
    }
    return children;
}

// Relies on the alignment values running row by row, three to a row. Index 5 is column 2, row 1,
// so it gives 1.0 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentFraction(int axis) const
{
    int index = static_cast<int>(_childAlignment);
    int column = index % 3;
    int row = index / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height)
{
    // Both anchors sit on the parent's top-left corner, so the size delta is the size itself and y
    // counts downwards as negative. With a centred pivot, left 10, top 20 and size 100 by 40 give
    // the anchored position (60, -40).
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({left + pivot.x * width, -(top + (1.0f - pivot.y) * height)});
}
} // namespace Engine
