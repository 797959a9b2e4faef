/*
 * Offers the cell to each listed view that still exists and leaves the choice to show to the view.
 */
#include "Core/GameGrid/View/GridCellTypeView.h"

#include "Core/GameGrid/View/GridViewType.h"

namespace Core::GameGrid
{
void GridCellTypeView::Show(GridCell& cell)
{
    for (const auto& view : _views)
    {
        if (auto* alive = view.Get())
        {
            alive->TryShow(cell);
        }
    }
}
} // namespace Core::GameGrid
