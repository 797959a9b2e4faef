/*
 * Stands in for a real movement handler while doing nothing: the drag task is already complete, so
 * whoever awaits it goes straight on. The events exist only to satisfy the interface and are never
 * raised.
 */
#pragma once

#include "Core/GameGrid/Placement/IGridItemPlacementHandler.h"

namespace Core::GameGrid
{
// Installed, it turns dragging off.
class EmptyGridPlacementHandler final : public IGridItemPlacementHandler
{
public:
    [[nodiscard]] Engine::EventView<> PlacementCompleted() override { return _placementCompleted; }
    [[nodiscard]] Engine::EventView<GridItem&> ItemTaken() override { return _itemTaken; }
    [[nodiscard]] Engine::EventView<const ItemPlacedPayload&> ItemPlaced() override { return _itemPlaced; }
    Engine::Task<> HandleItemMovement(GridItem& /*item*/) override { return Engine::CompletedTask(); }
    // Placing from code goes through the installed handler as well, so it has no effect either
    // while this one is in place.
    void PlaceItem(GridItem& /*gridItem*/, const GridPointList& /*points*/) override {}

private:
    Engine::Event<> _placementCompleted;
    Engine::Event<GridItem&> _itemTaken;
    Engine::Event<const ItemPlacedPayload&> _itemPlaced;
};
} // namespace Core::GameGrid
