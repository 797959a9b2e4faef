/*
 * Declares the single object through which the rest of the game commands and observes placement on
 * the board. Calls such as PlaceItem go to whichever movement handler is installed, and that
 * handler's events come back out through the facade's own events. The default handlers are scene
 * components held by Ref, while overrides are shared objects the facade helps keep alive.
 * Permission switches are stored beside this, for other code to set and read.
 */
#pragma once

#include "Core/Camera/IMainCamera.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/Placement/Helpers/GridItemClickChecker.h"
#include "Core/GameGrid/Placement/Helpers/ItemPlacementHelper.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Core/Input/IUserInput.h"

#include <memory>

#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Meta
{
class ILevelConfig;
}

namespace Core::GameGrid
{
class GridItemClickHandler;
class GridItemPlacementHandler;

// The board's input: reads presses in Prepare, tells taps from drags, and relays the handlers' events.
class GameGridPlacement : public Engine::DI::Injectable<GameGridPlacement>, public IGridPlacement
{
public:
    void Construct(std::shared_ptr<IGridPointsManager> gridPointsManager, std::shared_ptr<IGameGrid> grid,
                   std::shared_ptr<ItemPlacementHelper> placementHelper, std::shared_ptr<Input::IUserInput> input,
                   std::shared_ptr<GridItemClickChecker> clickChecker, std::shared_ptr<BoardCamera> mainCamera,
                   std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo);
    // Supplies the handlers that a null override falls back to, so it must run before Init or
    // either Override method is given null.
    void Setup(GridItemPlacementHandler& defaultMovementHandler, GridItemClickHandler& defaultClickHandler);

    // Resets CanReplace and both handlers; the config itself is not read.
    void Init(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig);

    [[nodiscard]] Engine::EventView<> PlacementCompleted() override { return _placementCompleted; }
    [[nodiscard]] Engine::EventView<GridItem&> ItemTaken() override { return _itemTaken; }
    [[nodiscard]] Engine::EventView<const ItemPlacedPayload&> ItemPlaced() override { return _itemPlaced; }
    [[nodiscard]] Engine::EventView<GridItem&> ItemClicked() override { return _itemClicked; }

    // Returns false when the shape fits nowhere, and true once the placement has been handed to
    // the handler.
    bool PlaceItemOnRandPosition(GridItem& gridItem) override;
    // Governs presses on items; PlaceItem and the other calls from code work regardless.
    void SetInteractionEnabled(bool isEnabled) override { _interactionEnabled = isEnabled; }
    bool FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& localCoords, GridPointList& points) override;
    void PlaceItem(GridItem& gridItem, const GridPointList& points) override;
    // Pass null to return to the default. The same holds for OverridePlacementHandler.
    void OverrideClickHandler(std::shared_ptr<IGridItemClickHandler> handler) override;
    void OverridePlacementHandler(std::shared_ptr<IGridItemPlacementHandler> handler) override;
    void SetRaycastThroughUI(bool isRaycastThroughUI) override { _raycastThroughUI = isRaycastThroughUI; }
    // Raises the event directly, past the installed click handler, so it reaches subscribers even
    // when an override keeps real taps to itself.
    void TriggerItemClick(GridItem& gridItem) { _itemClicked.Raise(gridItem); }

    [[nodiscard]] bool CanAdd() const override { return _canAdd; }
    void SetCanAdd(bool value) override { _canAdd = value; }
    [[nodiscard]] bool CanUpgrade() const override { return _canUpgrade; }
    void SetCanUpgrade(bool value) override { _canUpgrade = value; }
    [[nodiscard]] bool CanTake() const override { return _canTake; }
    void SetCanTake(bool value) override { _canTake = value; }
    [[nodiscard]] bool CanReplace() const override { return _canReplace; }
    void SetCanReplace(bool value) override { _canReplace = value; }
    [[nodiscard]] bool InteractionEnabled() const { return _interactionEnabled; }
    [[nodiscard]] bool IsPointerOverUI() const;

    // A press on an item: a tap goes to the click handler, a longer press starts a drag. Nobody awaits it.
    Engine::Task<> OnItemPointerDown(GridItem& item);

protected:
    void Update() override;

private:
    // Static, with both objects passed as Refs, because either may be destroyed while the
    // coroutine is suspended.
    static Engine::Task<> HandlePointerDown(Engine::Ref<GameGridPlacement> self, Engine::Ref<GridItem> item);

    // Subscribers attach to these events and not to a handler's, which is why replacing a handler
    // does not cut them off.
    Engine::Event<> _placementCompleted;
    Engine::Event<GridItem&> _itemTaken;
    Engine::Event<const ItemPlacedPayload&> _itemPlaced;
    Engine::Event<GridItem&> _itemClicked;
    Engine::Ref<GridItemPlacementHandler> _defaultMovementHandler;
    Engine::Ref<GridItemClickHandler> _defaultClickHandler;
    // Update and PlaceItem do not consult these four switches; whoever acts on an item has to
    // check them.
    bool _canAdd = true;
    bool _canUpgrade = true;
    bool _canTake = true;
    // True only until Init, which sets it to false.
    bool _canReplace = true;
    std::shared_ptr<IGridPointsManager> _gridPointsManager;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<ItemPlacementHelper> _placementHelper;
    std::shared_ptr<Input::IUserInput> _input;
    std::shared_ptr<GridItemClickChecker> _clickChecker;
    std::shared_ptr<Camera::IMainCamera> _mainCamera;
    std::shared_ptr<GameLoop::IGameplayStageInfo> _stageInfo;
    bool _interactionEnabled = true;
    bool _raycastThroughUI = false;
    // Either an owned override or an unowned handle on the default component. Both are null until
    // Init installs the defaults, and PlaceItem does nothing in that state.
    std::shared_ptr<IGridItemClickHandler> _itemClickHandler;
    std::shared_ptr<IGridItemPlacementHandler> _itemMovementHandler;
    // Declared after the handlers so that they are destroyed first, while an overriding handler
    // they listen to is still held. Each list belongs to one handler and is rebuilt whenever that
    // handler is replaced.
    std::vector<Engine::Subscription> _clickRelays;
    std::vector<Engine::Subscription> _movementRelays;
};
} // namespace Core::GameGrid
