#pragma once

#include "engine/Ui/LayoutGroup.h"

namespace Engine
{
// Children in a row (horizontal) or a column (vertical) with Spacing between them. With ChildControl on an axis
// the group sets the children's size there to their preferred size; with ChildForceExpand it also shares the
// free space out equally along the main axis, and fills the cross axis. Uncontrolled children keep their sizes.
class LinearLayoutGroup : public LayoutGroup
{
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    [[nodiscard]] bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value);
    [[nodiscard]] bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value);
    [[nodiscard]] bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value);
    [[nodiscard]] bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value);

    void ArrangeChildren() override;
    [[nodiscard]] float PreferredWidth() const override { return PreferredAlong(0); }
    [[nodiscard]] float PreferredHeight() const override { return PreferredAlong(1); }

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    [[nodiscard]] float ChildSize(const RectTransform& child, int axis) const;
    [[nodiscard]] bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    [[nodiscard]] bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
    [[nodiscard]] float PreferredAlong(int axis) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};
} // namespace Engine
