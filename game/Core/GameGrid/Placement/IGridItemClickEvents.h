#pragma once

#include "engine/Events/Event.h"

namespace Core::GameGrid
{
class GridItem;

class IGridItemClickEvents
{
public:
    virtual ~IGridItemClickEvents() = default;
    [[nodiscard]] virtual Engine::Event<GridItem&>& ItemClicked() = 0;
};
} // namespace Core::GameGrid
