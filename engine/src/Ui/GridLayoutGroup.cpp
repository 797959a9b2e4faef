/*
 * Arranges children in cells of equal size, by rows or by columns. ColumnCount and RowCount settle
 * the grid from the constraint and the available width; ArrangeChildren aligns the occupied block
 * and places the children, while the preferred sizes report the room such a grid wants. Setters
 * mark the layout dirty instead of arranging at once.
 */
#include "engine/Ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Ui/RectTransform.h"

namespace Engine
{
namespace
{
int CeilDivide(int a, int b)
{
    // Rounds up for positive a: 7 children over 3 give 3. A divisor of 0 or less gives 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

float Span(int count, float cell, float spacing)
{
    // There is one gap fewer than cells: 3 cells of 100 with spacing 10 span 320.
    return count <= 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing;
}
} // namespace

void GridLayoutGroup::SetCellSize(Vector2 size)
{
    _cellSize = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing)
{
    _spacing = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint)
{
    _constraint = constraint;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // At least 1, since the count serves as a divisor.
    _constraintCount = std::max(1, count);
    MarkDirty();
}

void GridLayoutGroup::SetStartAxisVertical(bool vertical)
{
    _startVertical = vertical;
    MarkDirty();
}

int GridLayoutGroup::ColumnCount(int childCount) const
{
    switch (_constraint)
    {
    case GridConstraint::FixedColumnCount:
        return _constraintCount;
    case GridConstraint::FixedRowCount:
        return std::max(1, CeilDivide(childCount, _constraintCount));
    case GridConstraint::Flexible:
        break;
    }
    const Padding& padding = GetPadding();
    float inner = Rect().GetRect().width - padding.Left - padding.Right;
    // One spacing is added to the width below because n cells have n - 1 gaps. For an inner width
    // of 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns. A step of 0 or less gives
    // one column.
    float step = _cellSize.x + _spacing.x;
    // A hair of slack so a width of exactly n cells holds n of them despite rounding.
    int fit = step > 0.0f ? static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / step)) : 1;
    return std::max(1, fit);
}

int GridLayoutGroup::RowCount(int childCount) const
{
    if (_constraint == GridConstraint::FixedRowCount)
    {
        return _constraintCount;
    }
    return CeilDivide(childCount, ColumnCount(childCount));
}

void GridLayoutGroup::ArrangeChildren()
{
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0)
    {
        return;
    }
    int columns = ColumnCount(count);
    int rows = RowCount(count);
    const Padding& padding = GetPadding();
    Engine::Rect area = Rect().GetRect();
    float innerWidth = area.width - padding.Left - padding.Right;
    float innerHeight = area.height - padding.Top - padding.Bottom;
    // Alignment uses the cells actually filled: 2 children in a grid of 5 columns are aligned as a
    // block of 2.
    int usedColumns = std::min(columns, _startVertical ? CeilDivide(count, rows) : count);
    int usedRows = std::min(rows, _startVertical ? count : CeilDivide(count, columns));
    float offsetX = (innerWidth - Span(usedColumns, _cellSize.x, _spacing.x)) * AlignmentFraction(0);
    float offsetY = (innerHeight - Span(usedRows, _cellSize.y, _spacing.y)) * AlignmentFraction(1);
    for (int i = 0; i < count; ++i)
    {
        // With 3 columns, child 5 goes to column 2, row 1; filling downwards with 3 rows it goes
        // to column 1, row 2.
        int column = _startVertical ? i / rows : i % columns;
        int row = _startVertical ? i % rows : i / columns;
        Place(*children[static_cast<size_t>(i)],
              padding.Left + offsetX + static_cast<float>(column) * (_cellSize.x + _spacing.x),
              padding.Top + offsetY + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize.x, _cellSize.y);
    }
}

float GridLayoutGroup::PreferredWidth() const
{
    int count = static_cast<int>(LayoutChildren().size());
    // A flexible grid cannot derive its wish from its current width, so it asks for a roughly
    // square shape: 7 children give ceil(2.65) = 3 columns.
    int columns = _constraint == GridConstraint::Flexible
                      ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                      : ColumnCount(count);
    const Padding& padding = GetPadding();
    return padding.Left + padding.Right + Span(columns, _cellSize.x, _spacing.x);
}

float GridLayoutGroup::PreferredHeight() const
{
    int count = static_cast<int>(LayoutChildren().size());
    const Padding& padding = GetPadding();
    // The zero case is explicit because a fixed row count would otherwise claim its rows without
    // children. A flexible grid's rows depend on the current width.
    return padding.Top + padding.Bottom + Span(count == 0 ? 0 : RowCount(count), _cellSize.y, _spacing.y);
}
} // namespace Engine
