/*
 * Compares two items by level, id and shape to tell whether they merge. Two items of level 3 can
 * still merge into level 4, while two of level 4 cannot and are reported by the second check,
 * which ignores the shape.
 */
#include "Core/GameGrid/Placement/Helpers/ItemUpgradeHelper.h"

#include "Core/GameGrid/GridItems/GridItem/IGridItem.h"

namespace Core::GameGrid
{
bool ItemUpgradeHelper::CanUpgrade(const IGridItem& takenItem, const IGridItem& other)
{
    return takenItem.Level() == other.Level() && takenItem.Level() < MaxItemLevel && other.Level() < MaxItemLevel &&
           takenItem.Id() == other.Id() && takenItem.GetLocalCoords() == other.GetLocalCoords();
}

bool ItemUpgradeHelper::IsTryingToUpgradeMaxLevel(const IGridItem& takenItem, const IGridItem& other)
{
    return takenItem.Id() == other.Id() && takenItem.Level() == MaxItemLevel && other.Level() == MaxItemLevel;
}
} // namespace Core::GameGrid
