/*
 * Defines the contract through which the board's users preview, place, move and take items without
 * knowing how occupancy is stored. The usual path is SetPreviewPoints during a drag, then
 * TryApplyItemToPreviewPoints at the drop, with the two events keeping views in step.
 */
#pragma once

#include "engine/Core/Transform.h"

#include <utility>
#include <vector>

#include "Core/GameGrid/GridItems/GridItem/GridItem.h"
#include "Core/GameGrid/PointsManager/ItemOnGridInfo.h"
#include "Core/GameGrid/PointsManager/TakeGridItemResponse.h"
#include "engine/Core/Ref.h"
#include "engine/Events/EventView.h"

namespace Core::GameGrid
{
class IGameGrid;

// The board's occupancy register: which item covers which cells, the drag preview and every cell's look.
class IGridPointsManager
{
public:
    // Items are held weakly: one destroyed while it lay on the board covers nothing any more.
    using Register = std::vector<std::pair<Engine::Ref<GridItem>, GridPointList>>;

    virtual ~IGridPointsManager() = default;
    [[nodiscard]] virtual Engine::EventView<bool> PreviewStateChanged() = 0;
    [[nodiscard]] virtual const GridPointList& PreviewPoints() const = 0;
    [[nodiscard]] virtual const Register& BusyPoints() const = 0;
    virtual void SetForcePreview(bool isPreview) = 0;
    // Replaces the whole preview; an empty list ends it. newItem is the item the cells are judged
    // for.
    virtual void SetPreviewPoints(const GridPointList& points, GridItem* newItem) = 0;
    // The preview is cleared whether or not the item is accepted.
    virtual bool TryApplyItemToPreviewPoints(GridItem& gridItem, Engine::Transform* parent) = 0;
    // Takes the item off the register but does not destroy it; with no item at the point the
    // response has Success false.
    virtual TakeGridItemResponse TryTakeItem(const GridPoint& point) = 0;
    virtual bool FindItemByPoint(const GridPoint& point, ItemOnGridInfo& info) const = 0;
    // On a miss points is left untouched, whereas FindItemByPoint resets its info.
    virtual bool FindPointsByItem(const GridItem& item, GridPointList& points) const = 0;
    virtual void MoveItem(GridItem& item, const GridPointList& newPoints, bool applyPosition) = 0;
    virtual void RemoveItem(GridItem& item) = 0;
    virtual void Clear() = 0;
    virtual void ResetPreviewPoints() = 0;
    // Also true for a silently reserved cell, in which case info.Item is null.
    virtual bool IsBusy(const GridPoint& point, ItemOnGridInfo& info) const = 0;
    [[nodiscard]] virtual std::vector<GridItem*> GetAllItems() const = 0;
    [[nodiscard]] virtual Engine::EventView<> PreviewPointsUpdated() = 0;
    virtual void SetSilentBusyPoints(GridPointList points) = 0;
    virtual void Init(IGameGrid& gameGrid) = 0;
};
} // namespace Core::GameGrid
