#pragma once

#include <memory>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/Placement/IGridItemClickEvents.h"
#include "Core/GameGrid/Placement/IGridItemPlacementEvents.h"

namespace Core::GameGrid
{
class IGridItemClickHandler;
class IGridItemPlacementHandler;

// The board's input facade: placement and click events, the switches of what a drag may do, and placement by code.
class IGridPlacement : public virtual IGridItemPlacementEvents, public virtual IGridItemClickEvents
{
public:
    virtual bool PlaceItemOnRandPosition(GridItem& gridItem) = 0;
    virtual void SetInteractionEnabled(bool isEnabled) = 0;
    virtual bool FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& localCoords,
                                          GridPointList& points) = 0;
    virtual void PlaceItem(GridItem& gridItem, const GridPointList& points) = 0;
    // None puts the scene's default handler back.
    virtual void OverrideClickHandler(std::shared_ptr<IGridItemClickHandler> handler) = 0;
    virtual void OverridePlacementHandler(std::shared_ptr<IGridItemPlacementHandler> handler) = 0;
    virtual void SetRaycastThroughUI(bool isRaycastThroughUI) = 0;

    [[nodiscard]] virtual bool CanAdd() const = 0;
    virtual void SetCanAdd(bool value) = 0;
    [[nodiscard]] virtual bool CanUpgrade() const = 0;
    virtual void SetCanUpgrade(bool value) = 0;
    [[nodiscard]] virtual bool CanTake() const = 0;
    virtual void SetCanTake(bool value) = 0;
    [[nodiscard]] virtual bool CanReplace() const = 0;
    virtual void SetCanReplace(bool value) = 0;
};
} // namespace Core::GameGrid
