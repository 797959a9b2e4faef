/*
 * Works out which cogs turn with a starting gear, and which way, in two breadth-first searches.
 * The first goes from gear to gear through their neighbour cells and gathers the cogs of each gear
 * reached. The second starts at one cog and spreads over adjacent board cells, flipping the
 * direction at each step. A cog gathered by the first search but not reached by the second is left
 * out of the result.
 */
#include "Core/GameGrid/GridItems/GearItem/GearRotationSystem.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"

namespace Core::GameGrid
{
RotationDirection GearRotationSystem::Opposite(RotationDirection direction)
{
    switch (direction)
    {
    case RotationDirection::Clockwise:
        return RotationDirection::CounterClockwise;
    case RotationDirection::CounterClockwise:
        return RotationDirection::Clockwise;
    default:
        return RotationDirection::None;
    }
}

GearRotationSystem::Network GearRotationSystem::GetRotationNetwork(GearItem& startItem, RotationDirection startDir,
                                                                   const IGridPointsManager& grid)
{
    return GetRotationNetwork(startItem, startDir, grid, [](GearItem& gear) { return gear.Neighbours(); });
}

GearRotationSystem::Network GearRotationSystem::GetRotationNetwork(GearItem& startItem, RotationDirection startDir,
                                                                   const IGridPointsManager& grid,
                                                                   const NeighboursOf& neighbours)
{
    // Gears are marked when queued, not when taken out, so one that is found from several sides,
    // or through several cells, adds its cogs once.
    std::unordered_set<GearItem*> visited{&startItem};
    std::deque<GearItem*> queue{&startItem};
    std::vector<GearView*> cogs;
    while (!queue.empty())
    {
        GearItem* gear = queue.front();
        queue.pop_front();
        const auto& own = gear->Gears();
        cogs.insert(cogs.end(), own.begin(), own.end());
        auto cells = neighbours(*gear);
        std::vector<ItemOnGridInfo> found;
        // A gear with no neighbours ends this branch only; its own cogs were already added above.
        if (cells.empty() || !PointsManagerExtensions::TryFindItemsAtPoints<GearItem>(grid, cells, found))
        {
            continue;
        }
        for (const auto& info : found)
        {
            auto* other = static_cast<GearItem*>(info.Item);
            if (visited.insert(other).second)
            {
                queue.push_back(other);
            }
        }
    }
    Network network;
    if (cogs.empty())
    {
        return network;
    }
    // The start gear's first cog gets startDir. If that gear has no cogs, the first one gathered
    // from another gear takes its place.
    GearView* startCog = startItem.Gears().empty() ? cogs.front() : startItem.Gears().front();

    std::unordered_map<Engine::Vector2Int, GearView*> byCoord;
    for (auto* cog : cogs)
    {
        // A cog off the board has no cell and meshes with nothing.
        if (cog->Point())
        {
            // emplace keeps the first cog registered for a cell, so a second one on the same cell
            // is not reached through this map.
            byCoord.emplace(cog->Point()->Coord(), cog);
        }
    }
    std::unordered_map<GearView*, RotationDirection> directions;
    directions[startCog] = startDir;
    network.emplace_back(startCog, startDir);
    std::deque<GearView*> cogQueue{startCog};
    while (!cogQueue.empty())
    {
        GearView* cog = cogQueue.front();
        cogQueue.pop_front();
        // If this is the start cog, the network consists of that cog alone.
        if (!cog->Point())
        {
            continue;
        }
        // With Clockwise at (0,0), the cog at (1,0) gets CounterClockwise and the one at (2,0)
        // Clockwise again. None stays None throughout.
        const RotationDirection next = Opposite(directions[cog]);
        for (auto offset : N4)
        {
            auto found = byCoord.find(cog->Point()->Coord() + offset);
            // The first direction given to a cog stands. Loops cause no conflict, because on a
            // square grid every path between two cells has the same parity of steps.
            if (found != byCoord.end() && !directions.contains(found->second))
            {
                directions[found->second] = next;
                network.emplace_back(found->second, next);
                cogQueue.push_back(found->second);
            }
        }
    }
    return network;
}
} // namespace Core::GameGrid
