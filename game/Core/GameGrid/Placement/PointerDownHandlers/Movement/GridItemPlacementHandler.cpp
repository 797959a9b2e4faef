/*
 * Runs a drag from the press to the drop. HandleItemMovement takes the item off the board or out
 * of the spawner and starts PlacementLoop, which moves the item and refreshes the preview cells
 * frame by frame until the button is up. Drop then sends those cells to the locked-cell path, to a
 * merge or to a plain placement, and a failure callback brings the item back. The preview lives in
 * the points manager and is shared by all these steps, so the order in which it is read, applied
 * and reset matters. Construct, Setup and Init have to run before the first drag.
 */
#include "Core/GameGrid/Placement/PointerDownHandlers/Movement/GridItemPlacementHandler.h"

#include <algorithm>
#include <cmath>

#include "Core/Camera/IMainCamera.h"
#include "Core/Camera/IOverlayCamera.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/Placement/Helpers/GridPlacementHelper.h"
#include "Core/GameGrid/Placement/Helpers/ItemUpgradeHelper.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "Core/Input/IUserInput.h"
#include "Hollin/Utils/Array/ListExtensions.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Log/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

namespace Core::GameGrid
{
void GridItemPlacementHandler::Construct(std::shared_ptr<IGameGrid> grid,
                                         std::shared_ptr<IGridPointsManager> gridPointsManager,
                                         std::shared_ptr<BoardCamera> mainCamera,
                                         std::shared_ptr<Input::IUserInput> userInput,
                                         std::shared_ptr<GearSpawner> gearSpawner,
                                         std::shared_ptr<ItemUpgradeHelper> upgradeHelper,
                                         std::shared_ptr<Camera::IOverlayCamera> overlayCamera)
{
    _grid = std::move(grid);
    _gridPointsManager = std::move(gridPointsManager);
    _mainCamera = std::move(mainCamera);
    _userInput = std::move(userInput);
    _gearSpawner = std::move(gearSpawner);
    _upgradeHelper = std::move(upgradeHelper);
    _overlayCamera = std::move(overlayCamera);
}

void GridItemPlacementHandler::Setup(Engine::Transform& takenItemRoot, Engine::Transform& itemsRoot,
                                     GameGridView* gridView)
{
    _takenItemRoot = takenItemRoot;
    _itemsRoot = itemsRoot;
    _gridView = gridView;
}

void GridItemPlacementHandler::Init(GameGridPlacement& placement)
{
    _placement = placement;
    // A horizontal plane through this object's position, taken once: moving the object later does
    // not move the plane until Init runs again.
    _plane = Engine::Plane(Engine::Vector3::Up(), GetTransform().Position());
}

// On false both outputs keep their old values, so callers must not read them.
bool GridItemPlacementHandler::IntersectBoard(Engine::Vector3& point, Engine::Vector3& rayDirection) const
{
    auto ray = _mainCamera->GetCamera().ScreenPointToRay(Engine::Input::MousePosition());
    const float denominator = Engine::Vector3::Dot(_plane.normal, ray.direction);
    // A ray almost parallel to the board has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(denominator) < 1e-6f)
    {
        return false;
    }
    // The signed height over the plane divided by the slope of the ray: from 10 units above,
    // looking straight down, this is -10 / -1 = 10.
    const float distance = -_plane.GetDistanceToPoint(ray.origin) / denominator;
    // A negative distance means the board lies behind the ray's origin.
    if (distance < 0.0f)
    {
        return false;
    }
    point = ray.GetPoint(distance);
    rayDirection = ray.direction;
    return true;
}

GridPointPtr GridItemPlacementHandler::NearestPoint(const Engine::Vector3& position) const
{
    return Hollin::Utils::ListExtensions::GetClosestSimple(_grid->Points(), position,
                                                           [](const GridPointPtr& p) { return p->Position(); });
}

bool GridItemPlacementHandler::GetHittedPoint(GridPointPtr& point) const
{
    Engine::Vector3 hit;
    Engine::Vector3 direction;
    if (!IntersectBoard(hit, direction))
    {
        return false;
    }
    point = NearestPoint(hit);
    // The reach is one cell width, measured by x alone, and a hit at exactly that distance still
    // counts.
    return point && Engine::Vector3::Distance(point->Position(), hit) <= _grid->CellSize().x;
}

Engine::Task<> GridItemPlacementHandler::HandleItemMovement(GridItem& item)
{
    GridPointList points;
    if (_gridPointsManager->FindPointsByItem(item, points))
    {
        // The switch guards items that stand on the board; those from the spawner skip it. A
        // refusal returns before anything has changed.
        if (!_placement->CanTake())
        {
            return Engine::CompletedTask();
        }
        // The way back for a failed drop. For an item from the spawner nothing is stored here,
        // which sends it back to the spawner.
        _lastItemPoints = points;
        (void)_gridPointsManager->TryTakeItem(*points.front());
    }
    else
    {
        _gearSpawner->Take(item);
    }
    item.GetTransform().SetParent(_takenItemRoot.Get(), true);
    _previewAtRelease = false;
    // The callback runs at release, frames later, when the item may be gone; the handle then
    // yields null instead of a dangling reference.
    Engine::Ref<GridItem> handle(&item);
    HandleNewItem(
        item,
        [this, handle]
        {
            if (auto* target = handle.Get())
            {
                ReturnAfterFailure(*target);
            }
        },
        [this] { _previewAtRelease = !_gridPointsManager->PreviewPoints().empty(); }, false);
    return Engine::CompletedTask();
}

void GridItemPlacementHandler::PlaceItem(GridItem& gridItem, const GridPointList& points)
{
    // TryApplyItemToPreviewPoints works on the manager's stored preview, not on a list passed in,
    // so the preview must be set before placing. There is no failure callback: the caller is not
    // told when the item finds no place.
    _gridPointsManager->SetPreviewPoints(points, &gridItem);
    PlaceItemOnPreviewPoints(points, gridItem, nullptr);
}

void GridItemPlacementHandler::HandleNewItem(GridItem& item, Callback onFailed, Callback onInputEnding,
                                             bool destroyOnFail)
{
    Callback failed = onFailed;
    if (destroyOnFail)
    {
        Engine::Ref<GridItem> handle(&item);
        // The caller's callback is captured by value because it runs after this method has
        // returned. The item is destroyed first, then the caller hears of the failure.
        failed = [handle, onFailed]
        {
            if (auto* target = handle.Get())
            {
                Engine::Object::Destroy(target->GetGameObject());
            }
            if (onFailed)
            {
                onFailed();
            }
        };
    }
    HandleItemPlacement(item, std::move(failed), std::move(onInputEnding));
}

void GridItemPlacementHandler::HandleItemPlacement(GridItem& gridItem, Callback onFailed, Callback onInputEnding)
{
    // One drag at a time: a new one stops the loop of the one before it, whose callbacks then do
    // not run.
    StopRoutine(_placementRoutine);
    _placementRoutine =
        StartRoutine(PlacementLoop(Engine::Ref<GridItem>(&gridItem), std::move(onFailed), std::move(onInputEnding)));
}

// Takes its arguments by value, as the coroutine lives on after HandleItemPlacement has returned.
Engine::Routine GridItemPlacementHandler::PlacementLoop(Engine::Ref<GridItem> item, Callback onFailed,
                                                        Callback onInputEnding)
{
    _itemTaken.Raise(*item);
    if (_overlayCamera)
    {
        _overlayCamera->MoveToOverlay(item->GetGameObject());
    }
    // Read once, so a shape that changes during the drag does not alter the preview.
    const auto localCoords = item->GetLocalCoords();
    // An item destroyed during the drag ends the loop without Drop, so neither the callbacks nor
    // the completion event run.
    while (item.Get() != nullptr)
    {
        // Checked before the item moves, so the drop uses the preview of the previous frame, the
        // one the player last saw.
        if (!_userInput->GetMouseButton(0))
        {
            Drop(*item, onFailed, onInputEnding);
            co_return;
        }
        Engine::Vector3 hit;
        Engine::Vector3 direction;
        if (!IntersectBoard(hit, direction))
        {
            // Without a hit there are no target cells; the item stays where the last frame put it.
            _gridPointsManager->ResetPreviewPoints();
        }
        else
        {
            auto targets = GridPlacementHelper::GetPoints(*_grid, hit, localCoords);
            // Pulled back along the pointer's own ray, so the item floats in front of the board
            // and still appears under the pointer. With a ray straight down, (0, -1, 0), a hit at
            // (2, 0, 3) puts it at (2, 0.5, 3).
            item->GetTransform().SetPosition(hit - direction * 0.5f);
            auto nearest = NearestPoint(hit);
            // A pointer a full cell width or more from the nearest point counts as off the board:
            // the item still follows it, but the preview is cleared.
            if (nearest && Engine::Vector3::Distance(nearest->Position(), hit) < _grid->CellSize().x)
            {
                _gridPointsManager->SetPreviewPoints(targets, item.Get());
            }
            else
            {
                _gridPointsManager->ResetPreviewPoints();
            }
        }
        co_yield Engine::Wait::Frame{};
    }
}

void GridItemPlacementHandler::Drop(GridItem& item, const Callback& onFailed, const Callback& onInputEnding)
{
    // Must come first: the callback records whether a preview exists, and the paths below reset
    // it.
    if (onInputEnding)
    {
        onInputEnding();
    }
    if (_overlayCamera)
    {
        _overlayCamera->RestoreLayers(item.GetGameObject());
    }
    // A copy, since the steps below reset the manager's preview while they still need the cells.
    GridPointList points = _gridPointsManager->PreviewPoints();
    if (item.PlacedOnLocked())
    {
        HandleOnLockedPlacement(points, item, onFailed);
    }
    else if (std::any_of(points.begin(), points.end(), [](const auto& p) { return p->IsLocked(); }))
    {
        _gridPointsManager->ResetPreviewPoints();
        if (onFailed)
        {
            onFailed();
        }
    }
    else
    {
        PlaceOrUpgrade(points, item, onFailed);
    }
    // Raised for failed drops as well, once the outcome is settled.
    _placementCompleted.Raise();
    // Cleared last, because the failure callback above reads these cells to put the item back.
    _lastItemPoints.clear();
}

void GridItemPlacementHandler::HandleOnLockedPlacement(const GridPointList& points, GridItem& item,
                                                       const Callback& onFailed)
{
    // all_of is true for an empty list, so the empty case is ruled out by hand.
    const bool allLocked =
        !points.empty() && std::all_of(points.begin(), points.end(), [](const auto& p) { return p->IsLocked(); });
    if (!item.IsUnlocked() && allLocked)
    {
        (void)UnlockItemForRv(item);
        if (!item.IsUnlocked())
        {
            if (onFailed)
            {
                onFailed();
            }
            return;
        }
    }
    // The view is optional; without one the item is applied with a null parent.
    auto* gridView = _gridView.Get();
    if (!_gridPointsManager->TryApplyItemToPreviewPoints(item, gridView ? &gridView->PointsRoot() : nullptr))
    {
        if (onFailed)
        {
            onFailed();
        }
        return;
    }
    // The item is spent to open its cells: they unlock once it has been applied, and it is then
    // taken out of the manager and destroyed.
    for (const auto& point : points)
    {
        point->SetLocked(false);
    }
    _gridPointsManager->RemoveItem(item);
    // Raised before the destruction, so listeners get an item that has not been marked yet.
    _itemPlaced.Raise(ItemPlacedPayload(&item));
    Engine::Object::Destroy(item.GetGameObject());
}

// The first match in the order of the cells wins; cells without an item are passed over.
GridItem* GridItemPlacementHandler::TryFindItemToUpgrade(const GridPointList& points, const GridItem& dragged) const
{
    for (const auto& point : points)
    {
        ItemOnGridInfo info;
        if (_gridPointsManager->FindItemByPoint(*point, info) && ItemUpgradeHelper::CanUpgrade(*info.Item, dragged))
        {
            return info.Item;
        }
    }
    return nullptr;
}

void GridItemPlacementHandler::PlaceOrUpgrade(const GridPointList& points, GridItem& item, const Callback& onFailed)
{
    if (auto* target = TryFindItemToUpgrade(points, item))
    {
        // With merging switched off, a drop onto a matching item fails; it does not fall through
        // to a plain placement.
        if (_placement->CanUpgrade())
        {
            TryUpgradeItem(item, *target, onFailed);
        }
        else
        {
            _gridPointsManager->ResetPreviewPoints();
            if (onFailed)
            {
                onFailed();
            }
        }
        return;
    }
    PlaceItemOnPreviewPoints(points, item, onFailed);
}

void GridItemPlacementHandler::PlaceItemOnPreviewPoints(const GridPointList& points, GridItem& item,
                                                        const Callback& onFailed)
{
    auto fail = [&]
    {
        // Reset before the callback, because ReturnAfterFailure sets a preview of its own to put
        // the item back.
        _gridPointsManager->ResetPreviewPoints();
        if (onFailed)
        {
            onFailed();
        }
    };
    const bool anyUnlocked = std::any_of(points.begin(), points.end(), [](const auto& p) { return !p->IsLocked(); });
    // UnlockItemForRv returns false, so a locked item over at least one open cell is refused here.
    if (!item.IsUnlocked() && anyUnlocked && !UnlockItemForRv(item))
    {
        fail();
        return;
    }
    // Without the right to replace, a single occupied target cell refuses the drop. With it,
    // occupied cells are left to TryApplyItemToPreviewPoints.
    if (!_placement->CanReplace())
    {
        for (const auto& point : points)
        {
            ItemOnGridInfo info;
            if (_gridPointsManager->FindItemByPoint(*point, info))
            {
                fail();
                return;
            }
        }
    }
    if (_placement->CanAdd() && _gridPointsManager->TryApplyItemToPreviewPoints(item, _itemsRoot.Get()))
    {
        _itemPlaced.Raise(ItemPlacedPayload(&item));
        return;
    }
    // Clearing the preview also ends the back and forth with TryUpgradeItem, which calls this
    // method again while a preview exists. From here a refused merge goes straight to the failure
    // callback.
    _gridPointsManager->ResetPreviewPoints();
    if (auto* target = TryFindBottomItemToUpgrade(item))
    {
        TryUpgradeItem(item, *target, onFailed);
        return;
    }
    if (onFailed)
    {
        onFailed();
    }
}

GridItem* GridItemPlacementHandler::TryFindBottomItemToUpgrade(const GridItem& dragged) const
{
    auto ray = _mainCamera->GetCamera().ScreenPointToRay(Engine::Input::MousePosition());
    // Looks for gears by their colliders instead of by cells, so a gear can be found when the
    // preview is empty.
    for (const auto& hit : Engine::Physics::RaycastAll(ray))
    {
        auto* gear = hit.collider->GetGameObject().GetComponentInParent<GearItem>();
        // The dragged item hangs under the pointer and would be hit by the same ray, so it is
        // skipped, as are gears blocked by the tutorial.
        if (gear == nullptr || gear == &dragged || gear->BlockedTutorial())
        {
            continue;
        }
        if (ItemUpgradeHelper::CanUpgrade(dragged, *gear))
        {
            return gear;
        }
    }
    return nullptr;
}

void GridItemPlacementHandler::TryUpgradeItem(GridItem& gridItem, GridItem& toUpgrade, const Callback& onFailed)
{
    // The merge switch is tested again because the search under the pointer gets here without
    // testing it.
    bool allowed =
        ItemUpgradeHelper::CanUpgrade(gridItem, toUpgrade) && toUpgrade.IsUnlocked() && _placement->CanUpgrade();
    // For an allowed merge both levels are equal, so two items of level 2 give 2 and the target is
    // raised to 3.
    const int level = std::max(gridItem.Level(), toUpgrade.Level());
    // A gear whose next level the table lacks cannot be raised: the drop fails back instead of losing a gear.
    if (auto* gear = dynamic_cast<GearItem*>(&toUpgrade);
        allowed && gear != nullptr && !gear->HasConfigForLevel(level + 1))
    {
        Engine::Log::ErrorF("No gear config: {} {} level {}; the merge is refused", gear->Id(),
                            gear->Config().Form().Id(), level + 1);
        allowed = false;
    }
    if (gridItem.Id() == toUpgrade.Id() && level == toUpgrade.Level() && allowed && !gridItem.IsUnlocked())
    {
        allowed = UnlockItemForRv(gridItem);
    }
    if (allowed)
    {
        _gridPointsManager->ResetPreviewPoints();
        toUpgrade.UpgradeLevel(level + 1);
        Engine::Object::Destroy(gridItem.GetGameObject());
        _itemPlaced.Raise(ItemPlacedPayload(&gridItem, &toUpgrade));
        return;
    }
    // A refused merge gets a second chance as a plain placement on the preview cells.
    if (!_gridPointsManager->PreviewPoints().empty())
    {
        // Copied because the placement resets the preview while it is still using the list.
        GridPointList points = _gridPointsManager->PreviewPoints();
        PlaceItemOnPreviewPoints(points, gridItem, onFailed);
        return;
    }
    if (onFailed)
    {
        onFailed();
    }
}

void GridItemPlacementHandler::ReturnAfterFailure(GridItem& item)
{
    // No stored cells means the item did not come from the board; no preview at release means it
    // was let go off the board. Either way it goes to the spawner. A gear taken from the board and
    // refused over a locked cell still had a preview, so it returns to its old cells.
    if (_lastItemPoints.empty() || !_previewAtRelease)
    {
        MoveItemToSpawner(item);
        return;
    }
    _gridPointsManager->SetPreviewPoints(_lastItemPoints, &item);
    // The old cells may refuse the item; the spawner is then the last resort.
    if (!_gridPointsManager->TryApplyItemToPreviewPoints(item, _itemsRoot.Get()))
    {
        MoveItemToSpawner(item);
        _gridPointsManager->ResetPreviewPoints();
    }
}

void GridItemPlacementHandler::MoveItemToSpawner(GridItem& item)
{
    _gearSpawner->ReturnItem(item);
}
} // namespace Core::GameGrid
