#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Ui/GridConstraint.h"
#include "engine/Ui/LayoutGroup.h"

namespace Engine
{
// Children in cells of CellSize, row by row from the top left (or column by column with StartAxisVertical),
// the block of cells placed in the padded rect by the child alignment.
class GridLayoutGroup : public LayoutGroup
{
public:
    [[nodiscard]] Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    [[nodiscard]] Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    [[nodiscard]] GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint);
    [[nodiscard]] int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);
    [[nodiscard]] bool StartAxisVertical() const { return _startVertical; }
    void SetStartAxisVertical(bool vertical);

    // Columns and rows for a number of children at the group's current width (or height).
    [[nodiscard]] int ColumnCount(int childCount) const;
    [[nodiscard]] int RowCount(int childCount) const;

    void ArrangeChildren() override;
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _startVertical = false;
};
} // namespace Engine
