/*
 * Tracks which item covers which cells and derives a display state for each cell from that. A drag
 * hands its cells to SetPreviewPoints, which has GetPointState judge the cells that enter or leave
 * the preview; TryApplyItemToPreviewPoints then reads those stored states to accept or refuse the
 * drop, and on success the cells pass from the preview into _busyPoints. The lists must change
 * before cells are repainted, because GetPointState reads the lists as they stand. Cells and items
 * are matched by address, so a copy of a point matches nothing.
 */
#include "Core/GameGrid/PointsManager/GridPointsManager.h"

#include <algorithm>

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/Grid/GridPointExtensions.h"
#include "Core/GameGrid/GridItems/GridItem/GridItem.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"

namespace Core::GameGrid
{
namespace
{
bool Contains(const GridPointList& list, const GridPoint* point)
{
    return std::any_of(list.begin(), list.end(), [&](const GridPointPtr& p) { return p.get() == point; });
}

// Order counts: the same cells listed in another order are treated as a different preview.
bool SameCells(const GridPointList& a, const GridPointList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const GridPointPtr& x, const GridPointPtr& y) { return x.get() == y.get(); });
}
} // namespace

void GridPointsManager::SetForcePreview(bool isPreview)
{
    _forcePreview = isPreview;
    _previewStateChanged.Raise(isPreview);
}

IGridPointsManager::Register::const_iterator GridPointsManager::Find(const GridItem& item) const
{
    return std::find_if(_busyPoints.begin(), _busyPoints.end(),
                        [&](const auto& entry) { return entry.first.Get() == &item; });
}

// The first matching entry in register order wins. An entry whose item is gone is skipped, so its
// cells read as free, and a miss resets info so that no older result stays in it.
bool GridPointsManager::FindItemByPoint(const GridPoint& point, ItemOnGridInfo& info) const
{
    for (const auto& [item, points] : _busyPoints)
    {
        if (item && Contains(points, &point))
        {
            info = ItemOnGridInfo(item.Get(), points);
            return true;
        }
    }
    info = ItemOnGridInfo();
    return false;
}

bool GridPointsManager::IsBusy(const GridPoint& point, ItemOnGridInfo& info) const
{
    if (FindItemByPoint(point, info))
    {
        return true;
    }
    for (const auto& silent : _silentBusyPoints)
    {
        // FindItemByPoint knows nothing of reserved cells, so they are looked up here and reported
        // with a null Item; callers must check Item before using it.
        if (silent.get() == &point)
        {
            info = ItemOnGridInfo(nullptr, {silent});
            return true;
        }
    }
    return false;
}

bool GridPointsManager::FindPointsByItem(const GridItem& item, GridPointList& points) const
{
    auto found = Find(item);
    if (found == _busyPoints.end())
    {
        return false;
    }
    points = found->second;
    return true;
}

std::vector<GridItem*> GridPointsManager::GetAllItems() const
{
    std::vector<GridItem*> items;
    items.reserve(_busyPoints.size());
    for (const auto& entry : _busyPoints)
    {
        if (auto* item = entry.first.Get())
        {
            items.push_back(item);
        }
    }
    return items;
}

// Outside the preview a cell is just Busy or Default. Inside it the checks run from the strongest
// refusal down, and some look at the whole preview, so one shortfall turns every cell that reaches
// them into an error.
GridPointState GridPointsManager::GetPointState(const GridPoint& point, const GridItem* newItem) const
{
    ItemOnGridInfo info;
    const bool busy = IsBusy(point, info);
    if (!Contains(_previewPoints, &point))
    {
        return busy ? GridPointState::Busy : GridPointState::Default;
    }
    if (Contains(_silentBusyPoints, &point))
    {
        return GridPointState::PreviewError;
    }
    // With no item to judge, a previewed cell looks like one outside the preview.
    if (newItem == nullptr)
    {
        return busy ? GridPointState::Busy : GridPointState::Default;
    }
    if (point.HasFlag(Meta::CellFlags::TutorialBlock))
    {
        return GridPointState::PreviewError;
    }
    const int need = static_cast<int>(newItem->GetLocalCoords().size());
    if (!newItem->PlacedOnLocked())
    {
        // An item of 4 cells whose preview holds only 3 unlocked ones fails here, on the 3 good
        // cells too.
        if (GridPointExtensions::GetUnLockedCount(_previewPoints) < need)
        {
            return GridPointState::PreviewError;
        }
        // Only an item for unlocked ground can get PreviewMerge; one placed on locked cells gets
        // an error on a busy cell further down.
        if (busy)
        {
            return GridPointState::PreviewMerge;
        }
        return point.IsLocked() ? GridPointState::PreviewError : GridPointState::PreviewOk;
    }
    if (GridPointExtensions::GetLockedCount(_previewPoints) < need)
    {
        return GridPointState::PreviewError;
    }
    if (_grid != nullptr)
    {
        auto neighbours = GameGridExtensions::GetNeighbours(*_grid, _previewPoints);
        // A locked-ground item needs at least one unlocked neighbour around its preview. An empty
        // neighbour list also counts as all locked, and the test is skipped until Init has
        // supplied the grid.
        if (std::all_of(neighbours.begin(), neighbours.end(), [](const auto& p) { return p->IsLocked(); }))
        {
            return GridPointState::PreviewError;
        }
    }
    if (busy)
    {
        return GridPointState::PreviewError;
    }
    return point.IsLocked() ? GridPointState::PreviewOk : GridPointState::PreviewError;
}

void GridPointsManager::UpdatePointState(GridPoint& point, const GridItem* newItem) const
{
    point.UpdateState(GetPointState(point, newItem));
}

void GridPointsManager::SetPreviewPoints(const GridPointList& points, GridItem* newItem)
{
    // An unchanged preview raises no events and repaints nothing, so repeated calls during a drag
    // are cheap.
    if (SameCells(_previewPoints, points))
    {
        return;
    }
    // Cells leaving the preview need a repaint as well as those entering it: going from A, B to B,
    // C repaints A, B and C, each once.
    GridPointList affected = _previewPoints;
    for (const auto& point : points)
    {
        if (!Contains(affected, point.get()))
        {
            affected.push_back(point);
        }
    }
    const bool wasEmpty = _previewPoints.empty();
    // Must come before the repaint: GetPointState decides by _previewPoints, so with the old list
    // the cells left behind would keep their preview look.
    _previewPoints = points;
    for (const auto& point : affected)
    {
        UpdatePointState(*point, newItem);
    }
    // Raised only when the preview appears or vanishes; a move from one set of cells to another
    // raises just _previewPointsUpdated.
    if (wasEmpty || _previewPoints.empty())
    {
        _previewStateChanged.Raise(!_previewPoints.empty());
    }
    _previewPointsUpdated.Raise();
}

void GridPointsManager::ResetPreviewPoints()
{
    SetPreviewPoints({}, nullptr);
}

bool GridPointsManager::TryApplyItemToPreviewPoints(GridItem& gridItem, Engine::Transform* parent)
{
    // Relies on the states written by the last SetPreviewPoints. PreviewMerge is not an error, so
    // a drop onto a busy cell can pass.
    const bool anyError = std::any_of(_previewPoints.begin(), _previewPoints.end(),
                                      [](const auto& p) { return p->State() == GridPointState::PreviewError; });
    if (_previewPoints.empty() || anyError)
    {
        ResetPreviewPoints();
        return false;
    }
    auto registered = Find(gridItem);
    if (registered != _busyPoints.end())
    {
        // Registering twice would leave the item on two sets of cells; keep only the new one.
        Engine::Log::Error("Item Already Placed On Grid");
        _busyPoints.erase(registered);
    }
    // A copy, because ResetPreviewPoints empties _previewPoints while the item and the register
    // still need the cells.
    GridPointList points = _previewPoints;
    _busyPoints.emplace_back(Engine::Ref<GridItem>(&gridItem), points);
    gridItem.GetTransform().SetParent(parent, true);
    gridItem.GetTransform().SetPosition(GridPointExtensions::GetItemPosition(points));
    gridItem.HandleGridPlaced(points);
    // Runs after the item is registered, so the cells it covers are repainted as Busy and not as
    // Default.
    ResetPreviewPoints();
    return true;
}

TakeGridItemResponse GridPointsManager::TryTakeItem(const GridPoint& point)
{
    ItemOnGridInfo info;
    if (!FindItemByPoint(point, info))
    {
        return {};
    }
    // info holds its own copy of the cells, which is why they can still be repainted after the
    // register entry is erased.
    TakeGridItemResponse response(info.Item, info.Points);
    _busyPoints.erase(Find(*info.Item));
    for (const auto& cell : info.Points)
    {
        // No item is passed, so a cell still under the preview loses its preview look unless it is
        // silently reserved.
        UpdatePointState(*cell, nullptr);
    }
    return response;
}

void GridPointsManager::RemoveItem(GridItem& item)
{
    auto found = Find(item);
    if (found == _busyPoints.end())
    {
        return;
    }
    GridPointList points = found->second;
    _busyPoints.erase(found);
    for (const auto& cell : points)
    {
        // Unlike in TryTakeItem the item is passed on, so freed cells that are still in the
        // preview are judged again for it.
        UpdatePointState(*cell, &item);
    }
}

void GridPointsManager::MoveItem(GridItem& item, const GridPointList& newPoints, bool applyPosition)
{
    // Only a registered item can move; an unknown one is logged and the register stays as it was.
    if (Find(item) == _busyPoints.end())
    {
        Engine::Log::Error("Item Not Placed On Grid");
        return;
    }
    RemoveItem(item);
    _busyPoints.emplace_back(Engine::Ref<GridItem>(&item), newPoints);
    if (applyPosition)
    {
        item.GetTransform().SetPosition(GridPointExtensions::GetItemPosition(_previewPoints));
        item.HandleGridPlaced(_previewPoints);
    }
}

void GridPointsManager::Clear()
{
    for (const auto& entry : _busyPoints)
    {
        // Items destroyed earlier still have an entry, but no object left to destroy.
        if (auto* item = entry.first.Get())
        {
            Engine::Object::Destroy(item->GetGameObject());
        }
    }
    _busyPoints.clear();
    _previewPoints = {};
}
} // namespace Core::GameGrid
