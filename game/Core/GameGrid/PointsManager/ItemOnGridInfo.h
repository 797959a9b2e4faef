#pragma once

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"

namespace Core::GameGrid
{
class GridItem;

// An item on the board and the cells it covers; a silently reserved cell has no item.
class ItemOnGridInfo
{
public:
    ItemOnGridInfo() = default;
    ItemOnGridInfo(GridItem* gridItem, GridPointList points) : Item(gridItem), Points(std::move(points)) {}

    GridItem* Item = nullptr;
    GridPointList Points;
};
} // namespace Core::GameGrid
