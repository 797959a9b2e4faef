/*
 * Switches a look's object on or off from the cell's flags, then passes the same verdict to
 * ShowInternal for subclasses.
 */
#include "Core/GameGrid/View/GridViewType.h"

#include "Core/GameGrid/View/GridCell.h"
#include "engine/Core/GameObject.h"

namespace Core::GameGrid
{
void GridViewType::TryShow(GridCell& cell)
{
    const bool active = FlagsValid(cell);
    GetGameObject().SetActive(active);
    // Called for false as well as true, because MoneyCellView has to notice the moment its look is
    // hidden.
    ShowInternal(active);
}

bool GridViewType::FlagsValid(const GridCell& cell) const
{
    return cell.Point() && Meta::HasFlag(cell.Point()->Flags(), _flags);
}

// Ignores the flags given to SetFlags: a cell with neither Unlocked nor MoneyLock matches, one
// with MoneyLock does not, and a cell without a point never does.
bool LockedCellView::FlagsValid(const GridCell& cell) const
{
    return cell.Point() && !cell.Point()->HasFlag(Meta::CellFlags::Unlocked) &&
           !cell.Point()->HasFlag(Meta::CellFlags::MoneyLock);
}
} // namespace Core::GameGrid
