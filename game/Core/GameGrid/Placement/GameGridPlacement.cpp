/*
 * Turns a mouse press in the Prepare stage into a tap or a drag on an item, or a click on an empty
 * cell. Update finds what lies under the pointer, first by a physics ray and then by board point,
 * and passes an item to HandlePointerDown, which waits for the click checker's verdict and calls
 * the installed click or movement handler. Those handlers can be swapped at run time; their events
 * are relayed through the facade's own, so subscribers survive a swap. Construct and Setup must
 * both come before Init.
 */
#include "Core/GameGrid/Placement/GameGridPlacement.h"

#include "Core/Camera/IMainCamera.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/Helpers/GridItemClickChecker.h"
#include "Core/GameGrid/Placement/Helpers/ItemPlacementHelper.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Click/GridItemClickHandler.h"
#include "Core/GameGrid/Placement/PointerDownHandlers/Movement/GridItemPlacementHandler.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Core/Input/IUserInput.h"
#include "Hollin/Utils/Array/ListExtensions.h"
#include "Hollin/Utils/EventSystem/EventSystemHelper.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

namespace Core::GameGrid
{
namespace
{
// A handle on a scene component that the component's own lifetime governs.
template <class T> std::shared_ptr<T> Unowned(T* target)
{
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing. It fits the same field as an owned handler but does not keep the component
    // alive.
    return std::shared_ptr<T>(std::shared_ptr<void>(), target);
}
} // namespace

void GameGridPlacement::Construct(std::shared_ptr<IGridPointsManager> gridPointsManager,
                                  std::shared_ptr<IGameGrid> grid, std::shared_ptr<ItemPlacementHelper> placementHelper,
                                  std::shared_ptr<Input::IUserInput> input,
                                  std::shared_ptr<GridItemClickChecker> clickChecker,
                                  std::shared_ptr<BoardCamera> mainCamera,
                                  std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo)
{
    _gridPointsManager = std::move(gridPointsManager);
    _grid = std::move(grid);
    _placementHelper = std::move(placementHelper);
    _input = std::move(input);
    _clickChecker = std::move(clickChecker);
    _mainCamera = std::move(mainCamera);
    _stageInfo = std::move(stageInfo);
}

void GameGridPlacement::Setup(GridItemPlacementHandler& defaultMovementHandler,
                              GridItemClickHandler& defaultClickHandler)
{
    _defaultMovementHandler = defaultMovementHandler;
    _defaultClickHandler = defaultClickHandler;
}

void GameGridPlacement::Init(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    // Replacing starts switched off on each Init, whatever the field held before; the other three
    // permissions keep their values.
    _canReplace = false;
    _defaultMovementHandler->Init(*this);
    _defaultClickHandler->Init(*this);
    // Null selects the default handler, so Init also removes an override left from earlier. The
    // defaults are initialised first, before they can receive a press through the facade.
    OverridePlacementHandler(nullptr);
    OverrideClickHandler(nullptr);
}

bool GameGridPlacement::IsPointerOverUI() const
{
    // With raycast-through on, the answer is false even over UI, so Update lets the press reach
    // the board.
    return Hollin::Utils::EventSystemHelper::IsPointerOverUI() && !_raycastThroughUI;
}

void GameGridPlacement::OverrideClickHandler(std::shared_ptr<IGridItemClickHandler> handler)
{
    // Clearing drops the relays from the handler being replaced.
    _clickRelays.clear();
    _itemClickHandler = handler ? std::move(handler) : Unowned<IGridItemClickHandler>(_defaultClickHandler.Get());
    _clickRelays.push_back(
        _itemClickHandler->ItemClicked().Subscribe([this](GridItem& item) { _itemClicked.Raise(item); }));
}

void GameGridPlacement::OverridePlacementHandler(std::shared_ptr<IGridItemPlacementHandler> handler)
{
    _movementRelays.clear();
    // The relays are cleared above, before this assignment can release the last hold on the old
    // handler.
    _itemMovementHandler =
        handler ? std::move(handler) : Unowned<IGridItemPlacementHandler>(_defaultMovementHandler.Get());
    _movementRelays.push_back(
        _itemMovementHandler->ItemTaken().Subscribe([this](GridItem& item) { _itemTaken.Raise(item); }));
    _movementRelays.push_back(_itemMovementHandler->ItemPlaced().Subscribe([this](const ItemPlacedPayload& payload)
                                                                           { _itemPlaced.Raise(payload); }));
    _movementRelays.push_back(
        _itemMovementHandler->PlacementCompleted().Subscribe([this] { _placementCompleted.Raise(); }));
}

void GameGridPlacement::PlaceItem(GridItem& gridItem, const GridPointList& points)
{
    if (_itemMovementHandler)
    {
        _itemMovementHandler->PlaceItem(gridItem, points);
    }
}

bool GameGridPlacement::FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& localCoords,
                                                 GridPointList& points)
{
    // The helper receives the board's points in shuffled order, so repeated calls need not try the
    // same places first.
    auto shuffled = Hollin::Utils::ListExtensions::Shuffle(_grid->Points());
    return _placementHelper->FindRandPlacementForItem(localCoords, shuffled, points);
}

bool GameGridPlacement::PlaceItemOnRandPosition(GridItem& gridItem)
{
    GridPointList points;
    // With no room for the shape nothing is placed and the caller gets false, so the item stays
    // where it was.
    if (!FindRandPlacementForItem(gridItem.GetLocalCoords(), points))
    {
        return false;
    }
    PlaceItem(gridItem, points);
    return true;
}

void GameGridPlacement::Update()
{
    // Presses count only in Prepare. The null check also covers frames before Construct has
    // supplied the services used below.
    if (!_stageInfo || _stageInfo->CurrentStage() != GameLoop::GameplayStage::Prepare)
    {
        return;
    }
    if (!_input->GetMouseButtonDown(0) || IsPointerOverUI())
    {
        return;
    }
    auto& camera = _mainCamera->GetCamera();
    auto ray = camera.ScreenPointToRay(Engine::Input::MousePosition());
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit))
    {
        // The collider may sit on a child object, so the gear is looked for up the hierarchy.
        auto* gear = hit.collider->GetGameObject().GetComponentInParent<GearItem>();
        // A hit on some other collider, or on a gear the tutorial blocks, uses up the press: the
        // search by board point below is not tried.
        if (gear == nullptr || gear->BlockedTutorial())
        {
            return;
        }
        OnItemPointerDown(*gear).Forget();
        return;
    }
    // The default handler is asked for the point even when another one is installed, so cells stay
    // clickable while dragging is overridden.
    auto* handler = _defaultMovementHandler.Get();
    GridPointPtr point;
    if (handler == nullptr || !handler->GetHittedPoint(point))
    {
        return;
    }
    ItemOnGridInfo info;
    // An item covering the point takes precedence over the cell beneath it.
    if (_gridPointsManager->FindItemByPoint(*point, info))
    {
        OnItemPointerDown(*info.Item).Forget();
        return;
    }
    for (auto* cell : _grid->Cells())
    {
        // Cells are matched by the identity of the shared point, not by comparing coordinates.
        if (cell->Point() == point)
        {
            cell->HandleClick().Forget();
            return;
        }
    }
}

Engine::Task<> GameGridPlacement::OnItemPointerDown(GridItem& item)
{
    // The coroutine is static and takes Refs by value, so its frame holds handles it can test
    // after a wait instead of a bare this.
    return HandlePointerDown(Engine::Ref<GameGridPlacement>(this), Engine::Ref<GridItem>(&item));
}

Engine::Task<> GameGridPlacement::HandlePointerDown(Engine::Ref<GameGridPlacement> self, Engine::Ref<GridItem> item)
{
    // Read once, before the wait: switching interaction off while the tap check runs does not
    // cancel this press.
    if (!self->_interactionEnabled)
    {
        co_return;
    }
    // The local copy keeps the checker alive across the wait, even if the facade goes away
    // meanwhile.
    auto checker = self->_clickChecker;
    Engine::Task<bool> check = checker->CheckForClick();
    const bool isClick = co_await check;
    // Frames pass during the check and either object may be destroyed in them, so both Refs are
    // read again before use.
    auto* placement = self.Get();
    auto* target = item.Get();
    if (placement == nullptr || target == nullptr)
    {
        co_return;
    }
    if (isClick)
    {
        // The callback may install another click handler. Holding a copy keeps an overriding
        // handler from being destroyed in the middle of its own call.
        auto clickHandler = placement->_itemClickHandler;
        clickHandler->HandleItemClicked(*target);
        co_return;
    }
    // Concerns drags only: a locked or immovable item has already had its chance to be tapped
    // above.
    if (target->CanMove() && target->IsUnlocked())
    {
        // Held for the whole drag for the same reason; for the default handler the copy is unowned
        // and extends no lifetime.
        auto movementHandler = placement->_itemMovementHandler;
        Engine::Task<> movement = movementHandler->HandleItemMovement(*target);
        co_await movement;
    }
}
} // namespace Core::GameGrid
