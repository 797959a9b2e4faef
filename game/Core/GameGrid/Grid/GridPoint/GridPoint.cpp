/*
 * Changes a cell's state and flags and notifies listeners after the new value is stored.
 */
#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"

namespace Core::GameGrid
{
void GridPoint::UpdateState(GridPointState state)
{
    if (state == _state)
    {
        return;
    }
    _state = state;
    StateUpdated.Raise();
}

void GridPoint::AddFlag(Meta::CellFlags flag)
{
    _flags = _flags | flag;
    StateUpdated.Raise();
}

void GridPoint::RemoveFlag(Meta::CellFlags flag)
{
    _flags = _flags & ~flag;
    StateUpdated.Raise();
}

void GridPoint::SetLocked(bool isLocked)
{
    // Locked means the Unlocked bit is absent; the other flags survive.
    _flags = isLocked ? (_flags & ~Meta::CellFlags::Unlocked) : (_flags | Meta::CellFlags::Unlocked);
    StateUpdated.Raise();
}
} // namespace Core::GameGrid
