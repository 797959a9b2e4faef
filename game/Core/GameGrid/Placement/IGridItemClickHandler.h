#pragma once

#include "Core/GameGrid/Placement/IGridItemClickEvents.h"

namespace Core::GameGrid
{
// What a tap on an item does.
class IGridItemClickHandler : public virtual IGridItemClickEvents
{
public:
    virtual void HandleItemClicked(GridItem& item) = 0;
};
} // namespace Core::GameGrid
