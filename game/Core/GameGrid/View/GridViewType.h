#pragma once

#include "Meta/CellFlags.h"
#include "engine/Core/Component.h"

namespace Core::GameGrid
{
class GridCell;

// One look of a cell kind, shown while the cell's flags select it.
class GridViewType : public Engine::Component
{
public:
    void SetFlags(Meta::CellFlags flags) { _flags = flags; }
    void TryShow(GridCell& cell);

protected:
    virtual void ShowInternal(bool /*active*/) {}
    [[nodiscard]] virtual bool FlagsValid(const GridCell& cell) const;

private:
    Meta::CellFlags _flags = Meta::CellFlags::None;
};

// A plain locked cell, which cannot be bought.
class LockedCellView : public GridViewType
{
protected:
    [[nodiscard]] bool FlagsValid(const GridCell& cell) const override;
};
} // namespace Core::GameGrid
