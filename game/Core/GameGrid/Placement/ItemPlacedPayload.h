#pragma once

namespace Core::GameGrid
{
class GridItem;

// A drop that ended on the board: the dropped item and, after a merge, the item raised by one level.
class ItemPlacedPayload
{
public:
    explicit ItemPlacedPayload(GridItem* item) : Item(item) {}
    ItemPlacedPayload(GridItem* item, GridItem* upgradedItem) : Item(item), UpgradedItem(upgradedItem), IsUpgraded(true)
    {
    }

    // After a merge the dropped item is already marked for destruction.
    GridItem* Item = nullptr;
    GridItem* UpgradedItem = nullptr;
    bool IsUpgraded = false;
};
} // namespace Core::GameGrid
