#pragma once

#include <vector>

#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
class GearItem;

// A frozen order of the offer row: the order to lay out, and those of it still in the row.
class SortPayload
{
public:
    SortPayload(std::vector<Engine::Ref<GearItem>> allItems, std::vector<Engine::Ref<GearItem>> currentItems)
        : AllItems(std::move(allItems)), CurrentItems(std::move(currentItems))
    {
    }

    std::vector<Engine::Ref<GearItem>> AllItems;
    std::vector<Engine::Ref<GearItem>> CurrentItems;
};
} // namespace Core::GameGrid
