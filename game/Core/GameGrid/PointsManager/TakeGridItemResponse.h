#pragma once

#include "Core/GameGrid/PointsManager/ItemOnGridInfo.h"

namespace Core::GameGrid
{
// What taking an item off the board gave: the item and its former cells, or nothing.
class TakeGridItemResponse : public ItemOnGridInfo
{
public:
    TakeGridItemResponse() = default;
    TakeGridItemResponse(GridItem* gridItem, GridPointList points)
        : ItemOnGridInfo(gridItem, std::move(points)), Success(true)
    {
    }

    bool Success = false;
};
} // namespace Core::GameGrid
