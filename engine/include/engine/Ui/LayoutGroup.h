#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Ui/ILayoutElement.h"
#include "engine/Ui/Padding.h"
#include "engine/Ui/TextAlignment.h"

namespace Engine
{
class RectTransform;

// Places its active children inside its rect (less the padding). Children are anchored to the group's top left
// and keep their pivots. Layouts are brought up to date when something they depend on changed (by the event
// system before hit-testing, by canvases every frame, and on demand through LayoutRebuilder).
class LayoutGroup : public Component, public ILayoutElement
{
public:
    [[nodiscard]] const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);
    [[nodiscard]] TextAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment);

    // Places the children now, from the group's current size.
    virtual void ArrangeChildren() = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty();

    // The children that take part in the layout, in sibling order.
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    [[nodiscard]] RectTransform& Rect() const;
    // Fraction of the free space to put before the content, along x (0) or y (1, from the top).
    [[nodiscard]] float AlignmentFraction(int axis) const;
    // Sets a child's size and its top-left corner, measured from the group's top-left corner (y downwards).
    static void Place(RectTransform& child, float left, float top, float width, float height);

private:
    Padding _padding;
    TextAlignment _childAlignment = TextAlignment::TopLeft;
};
} // namespace Engine
