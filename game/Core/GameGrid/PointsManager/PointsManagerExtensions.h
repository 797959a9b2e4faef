/*
 * Filters the register's untyped items by dynamic_cast, either over the whole board or over a
 * given set of cells. It keeps no state and reaches the register only through the interface.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "Core/GameGrid/PointsManager/IGridPointsManager.h"

namespace Core::GameGrid
{
// Typed queries over the occupancy register.
class PointsManagerExtensions
{
public:
    // Classes derived from T match too, and the register's order is kept.
    template <class T> [[nodiscard]] static std::vector<T*> GetItems(const IGridPointsManager& pointsManager)
    {
        std::vector<T*> items;
        for (auto* item : pointsManager.GetAllItems())
        {
            if (auto* typed = dynamic_cast<T*>(item))
            {
                items.push_back(typed);
            }
        }
        return items;
    }

    // The items of type T lying on the cells, each once, in the order their first cell comes.
    template <class T>
    static bool TryFindItemsAtPoints(const IGridPointsManager& pointsManager, const GridPointList& points,
                                     std::vector<ItemOnGridInfo>& items)
    {
        items.clear();
        // A working copy that shrinks each round, either by one free cell or by all cells of the
        // item found, so the loop ends.
        GridPointList remaining = points;
        while (!remaining.empty())
        {
            ItemOnGridInfo info;
            if (!pointsManager.FindItemByPoint(*remaining.front(), info))
            {
                remaining.erase(remaining.begin());
                continue;
            }
            if (dynamic_cast<T*>(info.Item) != nullptr)
            {
                items.push_back(info);
            }
            // Runs for items of other types too, so they are not looked up again. With X on A and
            // B and the points A, B, C, the first round drops A and B together and X is listed
            // once.
            std::erase_if(remaining,
                          [&](const GridPointPtr& cell)
                          {
                              return std::any_of(info.Points.begin(), info.Points.end(),
                                                 [&](const GridPointPtr& own)
                                                 { return own->Coord() == cell->Coord(); });
                          });
        }
        return !items.empty();
    }
};
} // namespace Core::GameGrid
