#pragma once

#include "Core/GameGrid/Placement/ItemPlacedPayload.h"
#include "engine/Events/Event.h"

namespace Core::GameGrid
{
class GridItem;

// The life of one drag: taken, at most one placement, completed.
class IGridItemPlacementEvents
{
public:
    virtual ~IGridItemPlacementEvents() = default;
    [[nodiscard]] virtual Engine::Event<>& PlacementCompleted() = 0;
    [[nodiscard]] virtual Engine::Event<GridItem&>& ItemTaken() = 0;
    [[nodiscard]] virtual Engine::Event<const ItemPlacedPayload&>& ItemPlaced() = 0;
};
} // namespace Core::GameGrid
