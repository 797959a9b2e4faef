/*
 * Changes an item's state and then tells its listeners, in that order, so a handler that reads the
 * item back sees the new value.
 */
#include "Core/GameGrid/GridItems/GridItem/GridItem.h"

#include "Hollin/Vibrations/IVibrationsService.h"

namespace Core::GameGrid
{
void GridItem::UpgradeLevel(int lvl)
{
    // Stored before OnStatsUpdated, so overrides and StatsUpdated listeners already read the new
    // level; Upgraded comes last.
    _level = lvl;
    OnStatsUpdated();
    if (_vibrationsService)
    {
        _vibrationsService->Vibrate(Hollin::Vibrations::VibrationType::Light);
    }
    Upgraded.Raise();
}

void GridItem::Unlock()
{
    _isUnlocked = true;
    Unlocked.Raise();
}

void GridItem::HandleGridPlaced(const GridPointList& points)
{
    _points = points;
    Placed.Raise();
}

void GridItem::SetTaken(bool isTaken)
{
    _isTaken = isTaken;
    // Only taking is announced; letting go changes the flag silently.
    if (isTaken)
    {
        Taken.Raise();
    }
}

std::vector<Engine::Vector2Int> GridItem::GetLocalCoords() const
{
    std::vector<Engine::Vector2Int> coords;
    for (int x = 0; x < _size.x; ++x)
    {
        for (int y = 0; y < _size.y; ++y)
        {
            coords.emplace_back(x, y);
        }
    }
    return coords;
}
} // namespace Core::GameGrid
