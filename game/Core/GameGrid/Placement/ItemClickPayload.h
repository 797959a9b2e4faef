/*
 * Pairs a tapped item with a board point; the item is a raw pointer that the payload does not
 * delete.
 */
#pragma once

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"

namespace Core::GameGrid
{
class GridItem;

class ItemClickPayload
{
public:
    ItemClickPayload(GridItem* gridItem, GridPointPtr closestPoint)
        : Item(gridItem), ClosestPoint(std::move(closestPoint))
    {
    }

    GridItem* Item = nullptr;
    GridPointPtr ClosestPoint;
};
} // namespace Core::GameGrid
