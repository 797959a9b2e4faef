/*
 * Gives listeners a view of item taps without a way to handle them.
 */
#pragma once

#include "engine/Events/EventView.h"

namespace Core::GameGrid
{
class GridItem;

class IGridItemClickEvents
{
public:
    virtual ~IGridItemClickEvents() = default;
    [[nodiscard]] virtual Engine::EventView<GridItem&> ItemClicked() = 0;
};
} // namespace Core::GameGrid
