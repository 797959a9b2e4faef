#pragma once

#include "Core/GameGrid/Placement/ItemPlacedPayload.h"
#include "engine/Events/EventView.h"

namespace Core::GameGrid
{
class GridItem;

// The life of one drag: taken, at most one placement, completed.
class IGridItemPlacementEvents
{
public:
    virtual ~IGridItemPlacementEvents() = default;
    [[nodiscard]] virtual Engine::EventView<> PlacementCompleted() = 0;
    [[nodiscard]] virtual Engine::EventView<GridItem&> ItemTaken() = 0;
    [[nodiscard]] virtual Engine::EventView<const ItemPlacedPayload&> ItemPlaced() = 0;
};
} // namespace Core::GameGrid
