/*
 * Declares the drag component and the state it keeps between press and drop. Services come in
 * through Construct, scene roots through Setup and the facade through Init, and HandleItemMovement
 * relies on all three. The public methods start a drag or place an item by code, while the private
 * ones are the stages of the drop, handing the same failure callback down from one to the next.
 */
#pragma once

#include "engine/Core/Transform.h"

#include "Core/Camera/IMainCamera.h"
#include "Core/Camera/IOverlayCamera.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/Placement/Helpers/ItemUpgradeHelper.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/Input/IUserInput.h"

#include <functional>
#include <memory>

#include "Core/GameGrid/Placement/IGridItemPlacementHandler.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Plane.h"
#include "engine/Routines/RoutineHandle.h"

namespace Core::GameGrid
{
class GameGridPlacement;
class GameGridView;

// The default drag: takes the item, drags it over the board with a preview of its target cells, and at release
// merges, places, moves it back or returns it to the offer row.
class GridItemPlacementHandler : public Engine::DI::Injectable<GridItemPlacementHandler>,
                                 public IGridItemPlacementHandler
{
public:
    using Callback = std::function<void()>;

    void Construct(std::shared_ptr<IGameGrid> grid, std::shared_ptr<IGridPointsManager> gridPointsManager,
                   std::shared_ptr<BoardCamera> mainCamera, std::shared_ptr<Input::IUserInput> userInput,
                   std::shared_ptr<GearSpawner> gearSpawner, std::shared_ptr<ItemUpgradeHelper> upgradeHelper,
                   std::shared_ptr<Camera::IOverlayCamera> overlayCamera);
    // The view may be null, the two roots may not, as they are taken by reference.
    void Setup(Engine::Transform& takenItemRoot, Engine::Transform& itemsRoot, GameGridView* gridView);

    // Listeners get views; raising the events stays with this class.
    [[nodiscard]] Engine::EventView<> PlacementCompleted() override { return _placementCompleted; }
    [[nodiscard]] Engine::EventView<GridItem&> ItemTaken() override { return _itemTaken; }
    [[nodiscard]] Engine::EventView<const ItemPlacedPayload&> ItemPlaced() override { return _itemPlaced; }

    void Init(GameGridPlacement& placement);
    Engine::Task<> HandleItemMovement(GridItem& item) override;
    void PlaceItem(GridItem& gridItem, const GridPointList& points) override;
    // Starts a drag without taking the item from the board or the spawner first. With
    // destroyOnFail a failed drop destroys the item before onFailed runs.
    void HandleNewItem(GridItem& item, Callback onFailed, Callback onInputEnding, bool destroyOnFail);
    void HandleItemPlacement(GridItem& gridItem, Callback onFailed, Callback onInputEnding);
    // The board point under the pointer, when one lies within a cell width of it.
    bool GetHittedPoint(GridPointPtr& point) const;
    void MoveItemToSpawner(GridItem& item);

private:
    Engine::Routine PlacementLoop(Engine::Ref<GridItem> item, Callback onFailed, Callback onInputEnding);
    // References are enough for the callbacks, as PlacementLoop owns them and is still running
    // during this call.
    void Drop(GridItem& item, const Callback& onFailed, const Callback& onInputEnding);
    void HandleOnLockedPlacement(const GridPointList& points, GridItem& item, const Callback& onFailed);
    void PlaceOrUpgrade(const GridPointList& points, GridItem& item, const Callback& onFailed);
    // The points must match the manager's current preview: the checks read this list, but the item
    // is applied to the preview.
    void PlaceItemOnPreviewPoints(const GridPointList& points, GridItem& item, const Callback& onFailed);
    // The first item is used up and the second one is raised. If the merge is refused, the first
    // is placed on the preview cells or handed to onFailed.
    void TryUpgradeItem(GridItem& gridItem, GridItem& toUpgrade, const Callback& onFailed);
    [[nodiscard]] GridItem* TryFindItemToUpgrade(const GridPointList& points, const GridItem& dragged) const;
    [[nodiscard]] GridItem* TryFindBottomItemToUpgrade(const GridItem& dragged) const;
    // Locked items open only through a tap on them; a drop never unlocks one.
    [[nodiscard]] static bool UnlockItemForRv(GridItem& /*gridItem*/) { return false; }
    void ReturnAfterFailure(GridItem& item);
    // Fills both outputs on success and leaves them alone otherwise.
    [[nodiscard]] bool IntersectBoard(Engine::Vector3& point, Engine::Vector3& rayDirection) const;
    // Callers test the result for null before they use it.
    [[nodiscard]] GridPointPtr NearestPoint(const Engine::Vector3& position) const;

    Engine::Event<GridItem&> _itemTaken;
    Engine::Event<const ItemPlacedPayload&> _itemPlaced;
    Engine::Event<> _placementCompleted;
    Engine::Ref<Engine::Transform> _takenItemRoot;
    Engine::Ref<Engine::Transform> _itemsRoot;
    Engine::Ref<GameGridView> _gridView;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<IGridPointsManager> _gridPointsManager;
    // Held through the general camera interface, although Construct takes the board's own camera.
    std::shared_ptr<Camera::IMainCamera> _mainCamera;
    std::shared_ptr<Input::IUserInput> _userInput;
    std::shared_ptr<GearSpawner> _gearSpawner;
    std::shared_ptr<ItemUpgradeHelper> _upgradeHelper;
    // May be null: the drag then leaves out the move to the overlay and back.
    std::shared_ptr<Camera::IOverlayCamera> _overlayCamera;
    // Cells the dragged item stood on, empty if it came from the spawner; Drop clears them at its
    // end.
    GridPointList _lastItemPoints;
    Engine::Ref<GameGridPlacement> _placement;
    // Handle of the running drag, kept so that the next one can stop it.
    Engine::RoutineHandle _placementRoutine;
    Engine::Plane _plane;
    // Whether target cells were shown when the button went up. It is stored because the preview
    // itself may already be reset when the failure callback asks.
    bool _previewAtRelease = false;
};
} // namespace Core::GameGrid
