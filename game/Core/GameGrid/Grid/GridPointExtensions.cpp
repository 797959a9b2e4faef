/*
 * Computes positions, counts and subsets for a list of cells without changing the cells. Pointers
 * in the list must not be null, as each is dereferenced unchecked.
 */
#include "Core/GameGrid/Grid/GridPointExtensions.h"

#include <algorithm>

namespace Core::GameGrid
{
Engine::Vector3 GridPointExtensions::GetItemPosition(const GridPointList& points)
{
    if (points.empty())
    {
        return Engine::Vector3::Zero();
    }
    // Extremes are taken per axis, so the result is the middle of the bounding rectangle, not the
    // average of the cells. For (2, 1), (3, 1) and (2, 2) it lies halfway between columns 2 and 3
    // and halfway between rows 1 and 2, though the average would lean towards (2, 1).
    auto byX = [](const GridPointPtr& a, const GridPointPtr& b) { return a->Coord().x < b->Coord().x; };
    auto byY = [](const GridPointPtr& a, const GridPointPtr& b) { return a->Coord().y < b->Coord().y; };
    int minX = (*std::min_element(points.begin(), points.end(), byX))->Coord().x;
    int maxX = (*std::max_element(points.begin(), points.end(), byX))->Coord().x;
    int minY = (*std::min_element(points.begin(), points.end(), byY))->Coord().y;
    int maxY = (*std::max_element(points.begin(), points.end(), byY))->Coord().y;
    // A match is certain, because each extreme was read from this same list. The pointer is
    // returned by value, and the const references below extend its lifetime.
    auto first = [&](auto predicate) { return *std::find_if(points.begin(), points.end(), predicate); };
    const auto& minXPoint = first([&](const GridPointPtr& p) { return p->Coord().x == minX; });
    const auto& maxXPoint = first([&](const GridPointPtr& p) { return p->Coord().x == maxX; });
    const auto& minYPoint = first([&](const GridPointPtr& p) { return p->Coord().y == minY; });
    const auto& maxYPoint = first([&](const GridPointPtr& p) { return p->Coord().y == maxY; });
    return {(minXPoint->Position().x + maxXPoint->Position().x) / 2.0f, minYPoint->Position().y,
            (minYPoint->Position().z + maxYPoint->Position().z) / 2.0f};
}

int GridPointExtensions::GetLockedCount(const GridPointList& points)
{
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const auto& p) { return p->IsLocked(); }));
}

int GridPointExtensions::GetUnLockedCount(const GridPointList& points)
{
    // Locked and unlocked are complementary, so the two counts add up to the list size.
    return static_cast<int>(points.size()) - GetLockedCount(points);
}

GridPointList GridPointExtensions::GetLocked(const GridPointList& points)
{
    GridPointList result;
    std::copy_if(points.begin(), points.end(), std::back_inserter(result), [](const auto& p) { return p->IsLocked(); });
    return result;
}

GridPointList GridPointExtensions::GetUnLocked(const GridPointList& points)
{
    GridPointList result;
    std::copy_if(points.begin(), points.end(), std::back_inserter(result),
                 [](const auto& p) { return !p->IsLocked(); });
    return result;
}
} // namespace Core::GameGrid
