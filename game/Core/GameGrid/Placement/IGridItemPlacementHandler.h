#pragma once

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/Placement/IGridItemPlacementEvents.h"
#include "engine/Async/Task.h"

namespace Core::GameGrid
{
// What a press that is no tap does: drag the item and drop it.
class IGridItemPlacementHandler : public virtual IGridItemPlacementEvents
{
public:
    // Completes once the drag has started, not when it ends.
    virtual Engine::Task<> HandleItemMovement(GridItem& item) = 0;
    virtual void PlaceItem(GridItem& gridItem, const GridPointList& points) = 0;
};
} // namespace Core::GameGrid
