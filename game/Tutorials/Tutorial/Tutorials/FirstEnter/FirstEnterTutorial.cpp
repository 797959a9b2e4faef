/*
 * Runs the first-launch tutorial as a chain of coroutines: Setup starts a level and prepares it,
 * then the steps from GetSteps each show a hint on the overlay and suspend until the player acts.
 * Drag steps share one path: a move loop unblocks a gear, WaitForPlacement watches for a
 * placement, and EndDrag cleans up and turns an unfinished drag into a cancellation. The level
 * objects are looked up once in PrepareLevel and kept as members, so it must succeed before a step
 * runs. Steps leave locks, pauses and blocked gears behind for later steps to use, and
 * RestoreLevel undoes them whichever step was the last to run.
 */
#include "Tutorials/Tutorial/Tutorials/FirstEnter/FirstEnterTutorial.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/GameGrid/ButtonPlay/PlayButton.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/PointsManager/ItemOnGridInfo.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"
#include "Core/GameGrid/Reroll/RerollButton.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Core/Input/IUserInput.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Core/States/GameplayRootState.h"
#include "Core/States/SceneContextHelper.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Utils/Math/VectorExtensions.h"
#include "Hollin/Utils/UI/LockableButtonView.h"
#include "Meta/GearsMeta.h"
#include "Meta/ILevelsMeta.h"
#include "Progress/ILocalWallet.h"
#include "Progress/LocalWalletExtensions.h"
#include "Tutorials/SoftTutorial/FirstEnterSoftTutorial.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Tutorials/Tutorial/Helpers/StateEnteringHelper.h"
#include "Tutorials/Tutorial/Triggers/GameStartedTrigger.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/DI/SceneContext.h"
#include "engine/Log/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"

namespace Tutorials::Tutorial
{
namespace
{
using Core::GameGrid::GearItem;
using Core::GameGrid::GridCell;

// Added to the whole size of a hole, not to each side: a 100 by 80 rectangle gets a 120 by 100
// hole, and its position is unchanged.
constexpr Engine::Vector2 kHoleMargin{20.0f, 20.0f};
constexpr float kHoleStartScale = 2.0f;
// Shifts the finger sideways from the buy button: a button at (300, 120) puts it at (350, 120).
constexpr Engine::Vector2 kBuyFingerOffset{50.0f, 0.0f};
constexpr int kMoneyPollMilliseconds = 250;

// Runs its action when the coroutine frame that holds it ends, however it ends.
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> action) : _action(std::move(action)) {}
    // Copying is forbidden because two copies would run the action twice, for example removing the
    // same subscription two times.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit()
    {
        // An empty std::function would throw when called, and an exception leaving a destructor
        // ends the program.
        if (_action)
        {
            _action();
        }
    }

private:
    std::function<void()> _action;
};

CustomTools::TutorialUI::TutorialUI& RequireUi(CustomTools::TutorialUI::TutorialUI* ui)
{
    if (ui == nullptr)
    {
        throw std::runtime_error("The tutorial overlay is not loaded");
    }
    return *ui;
}

// Turns a missing object into an exception that names it, so a step fails with a readable message
// instead of dereferencing null. The result is a plain reference; after a co_await the object has
// to be looked up again, as it may have been destroyed meanwhile.
template <class T> T& Require(T* value, const char* what)
{
    if (value == nullptr)
    {
        throw std::runtime_error(what);
    }
    return *value;
}
} // namespace

FirstEnterTutorial::FirstEnterTutorial(std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                                       std::shared_ptr<Meta::ILevelsMeta> levelsMeta,
                                       std::shared_ptr<StateEnteringHelper> stateEnteredHelper,
                                       std::shared_ptr<Meta::GearsMeta> gearsMeta)
    : _levelStarter(std::move(levelStarter)), _levelsMeta(std::move(levelsMeta)),
      _stateEnteredHelper(std::move(stateEnteredHelper)), _gearsMeta(std::move(gearsMeta))
{
}

std::vector<std::shared_ptr<ITutorialTrigger>>
FirstEnterTutorial::CreateTriggers(Factories::ITutorialComponentsFactory& factory)
{
    return {factory.CreateTrigger<GameStartedTrigger>()};
}

// The empty list means this tutorial adds no condition of its own beyond the trigger.
std::vector<std::shared_ptr<ITutorialCondition>>
FirstEnterTutorial::CreateConditions(Factories::ITutorialComponentsFactory& /*factory*/)
{
    return {};
}

// The order matters, because steps build on what earlier ones left. Step 1 locks the buttons that
// Step 3 unlocks, Step 3 pauses the fight that Step 4 resumes, and Step 5 merges onto the cells
// Step 1 filled. The lambdas hold a bare this, so they must not be called after the tutorial is
// destroyed.
std::vector<BaseTutorial::Step> FirstEnterTutorial::GetSteps()
{
    return {
        [this](Meta::TutorialStepMeta meta) { return Step1_ShowFirstGear(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step2_ShowSecondGear(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step3_ClickAtPlay(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step4_BuyCharacter(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step5_MergeGear3(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step6_MoveGear4(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step7_MoveGear5(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step8_ClickReroll(std::move(meta)); },
    };
}

void FirstEnterTutorial::StartLevel()
{
    const auto& levels = _levelsMeta->Levels();
    if (levels.empty())
    {
        throw std::runtime_error("The levels table is empty");
    }
    // The level is the first entry in table order, so reordering the table changes which level the
    // tutorial plays on.
    _levelStarter->StartLevel(levels.front(), true);
}

// Starting the level and waiting for its state stay outside the try block, since no tutorial
// switch has been turned by then. A failure in PrepareLevel is undone and then rethrown, so the
// caller still sees it.
Engine::Task<> FirstEnterTutorial::Setup()
{
    StartLevel();
    Engine::Task<> entered =
        _stateEnteredHelper->WaitForStateEntered<Core::States::GameplayRootState>(CreateCompletionSource());
    co_await entered;
    try
    {
        PrepareLevel();
    }
    catch (...)
    {
        // Whatever was already switched must not outlive the failed set-up: the level goes on as an ordinary one.
        RestoreLevel();
        throw;
    }
}

// Can throw at almost any point, leaving some members set and others not. RestoreLevel copes with
// that by checking each object before touching it.
void FirstEnterTutorial::PrepareLevel()
{
    auto& container =
        *Core::States::SceneContextHelper::FindContextInScene(GetRuntime(), Hollin::SceneLoading::SceneNames::Gameplay)
             .GetContainer();
    _coreCamera = &container.Resolve<Core::GameGrid::BoardCamera>()->GetCamera();
    _gearsSpawner = container.Resolve<Core::GameGrid::GearSpawner>().get();
    _gridPointsManager = container.Resolve<Core::GameGrid::IGridPointsManager>();
    _gameGrid = container.Resolve<Core::GameGrid::IGameGrid>();
    _userInput = container.Resolve<Core::Input::IUserInput>();
    // The cast gives null if the container holds another implementation of the interface. Nothing
    // is reported here; the Placement() call at the end of this method throws instead.
    _gridPlacement =
        dynamic_cast<Core::GameGrid::GameGridPlacement*>(container.Resolve<Core::GameGrid::IGridPlacement>().get());
    _fightView = container.Resolve<Core::ActionStage::FightView>().get();
    // A floor of 1 keeps the player's tower from reaching zero health during the lesson.
    // RestoreLevel sets it back to 0.
    Require(Fight().AllyTower(), "The fight has no player tower").SetMinHealthAmount(1);
    _wallet = container.Resolve<Progress::ILocalWallet>();

    // Cleared first so that a row remembered from an earlier run cannot satisfy the check below
    // when this level has no purchasable one.
    _buyRoot = nullptr;
    for (auto* root : GetRuntime().FindObjectsOfType<::Ui::InGame::CharacterBuyRoot>(true))
    {
        if (root->IsPurchaseable())
        {
            _buyRoot = root;
            break;
        }
    }
    Require(_buyRoot.Get(), "No purchasable unit row in the level");

    // The form ids here must match the ones Steps 1 and 2 pass to FirstOfferedGear, otherwise
    // those steps throw because they find no such gear.
    Spawner().Respawn({GetConfig("V2", 1, "metal"), GetConfig("CornerLT", 1, "metal")});
    // The whole offer starts blocked, so only the gear that a drag step unblocks can be moved.
    // That keeps the player from placing the second gear during the first lesson.
    for (auto* gear : Spawner().SortingRoot().Gears())
    {
        gear->SetBlockedTutorial(true);
    }
    RequireUi(Ui()).BlockRaycasts();
    Placement().SetCanTake(false);
}

void FirstEnterTutorial::OnBeforeExiting()
{
    RestoreLevel();
}

// Each object is looked up again and skipped when null, because this runs after a failed set-up,
// after a skip in the middle of a step and on a normal exit.
void FirstEnterTutorial::RestoreLevel()
{
    if (auto* ui = Ui())
    {
        ui->HideAll();
    }
    if (auto* fight = _fightView.Get())
    {
        if (auto* tower = fight->AllyTower())
        {
            tower->SetMinHealthAmount(0);
        }
        // Needed when the tutorial stops between Step 3, which pauses the fight, and the end of
        // Step 4, which resumes it.
        fight->SetPaused(false);
    }
    if (auto* placement = _gridPlacement.Get())
    {
        placement->SetCanTake(true);
        placement->SetRaycastThroughUI(false);
    }
    if (auto* spawner = _gearsSpawner.Get())
    {
        // Step 5 turns sorting off for its drag. If that drag is cancelled, the exception skips
        // the line there that turns it on again, so it is done here.
        spawner->SortingRoot().SetAutoSortEnabled(true);
        // Only an offer still waiting to be dealt is withdrawn; without the flag this could wipe a
        // respawn that somebody else had queued. The flag must therefore be read before it is
        // cleared at the end.
        if (_nextRespawnPending)
        {
            spawner->ClearNextRespawn();
        }
        for (auto* gear : spawner->SortingRoot().Gears())
        {
            gear->SetBlockedTutorial(false);
        }
        // Gears on the board are reached through the points manager, separately from those in the
        // offer row. EndDrag leaves each placed gear blocked, so without this pass they would stay
        // fixed after a skip.
        if (_gridPointsManager)
        {
            for (auto* gear : Core::GameGrid::PointsManagerExtensions::GetItems<GearItem>(*_gridPointsManager))
            {
                gear->SetBlockedTutorial(false);
            }
        }
        SetButtonsLocked(false);
    }
    _nextRespawnPending = false;
}

Engine::Task<> FirstEnterTutorial::Step1_ShowFirstGear(Meta::TutorialStepMeta /*meta*/)
{
    // The buttons are locked and the gear is shown only once the loading screen has gone, so the
    // hint does not play behind it.
    co_await WaitWhileLoadingScreen();
    SetButtonsLocked(true);
    Engine::Vector2Int main = MainGearCoord();
    Engine::Ref<GearItem> gear(&FirstOfferedGear("V2"));
    // The two cells beside the main gear that share one x. With the main gear at (3, 3) they are
    // (4, 4) and (4, 3).
    std::vector<Engine::Vector2Int> targets{{main.x + 1, main.y + 1}, {main.x + 1, main.y}};
    Engine::Task<> drag = ShowMoveLoop(gear, std::move(targets));
    co_await drag;
}

Engine::Task<> FirstEnterTutorial::Step2_ShowSecondGear(Meta::TutorialStepMeta /*meta*/)
{
    Engine::Vector2Int main = MainGearCoord();
    Engine::Ref<GearItem> gear(&FirstOfferedGear("CornerLT"));
    // Three cells around the main gear's corner. With the main gear at (3, 3) they are (2, 4), (3,
    // 4) and (2, 3), none of which overlaps the pair used in Step 1.
    std::vector<Engine::Vector2Int> targets{{main.x - 1, main.y + 1}, {main.x, main.y + 1}, {main.x - 1, main.y}};
    Engine::Task<> drag = ShowMoveLoop(gear, std::move(targets));
    co_await drag;
}

// The overlay's hole receives the click and passes it on with TriggerClick, so the real button
// runs its normal action while the rest of the screen stays covered.
Engine::Task<> FirstEnterTutorial::Step3_ClickAtPlay(Meta::TutorialStepMeta /*meta*/)
{
    SetButtonsLocked(false);
    auto buttons = GetRuntime().FindObjectsOfType<Core::GameGrid::PlayButton>();
    // Held as a Ref because the click callback runs later, when the button may already be gone;
    // the callback checks it again before use.
    Engine::Ref<Core::GameGrid::PlayButton> playButton(buttons.empty() ? nullptr : buttons.front());
    Require(playButton.Get(), "No play button in the level");
    auto source = CreateCompletionSource();
    auto& ui = RequireUi(Ui());
    const auto& buttonRect = Require(
        OverlayPositions::RectOf(Require(playButton->Button(), "The play button has no button")), "No button rect");
    OverlayRect hole = OverlayPositions::UiToRoot(ui.Root(), buttonRect);
    ui.GetVisibilityLimiter().ShowClickableAt(hole.Position, hole.Size + kHoleMargin,
                                              [source, playButton]() mutable
                                              {
                                                  source.TrySetResult();
                                                  if (auto* button = playButton.Get())
                                                  {
                                                      button->TriggerClick();
                                                  }
                                              });
    ui.GetFinger().ClickAt(hole.Position);
    // This pause outlasts the step. Step 4 lifts it after the purchase, and RestoreLevel does so
    // if the tutorial ends earlier.
    Fight().SetPaused(true);
    Engine::Task<> clicked = source.GetTask();
    co_await clicked;
    // The overlay is asked for again rather than reusing the reference from before the wait, since
    // it may have been unloaded in between.
    if (auto* overlay = Ui())
    {
        overlay->GetFinger().Hide();
        overlay->GetVisibilityLimiter().Hide();
    }
}

// Holds input back until the wallet covers the price, then lets the player press the real buy
// button. The step completes when an ally has spawned, not when the button is pressed, so a click
// that buys nothing does not finish it.
Engine::Task<> FirstEnterTutorial::Step4_BuyCharacter(Meta::TutorialStepMeta /*meta*/)
{
    RequireUi(Ui()).BlockRaycasts();
    ::Ui::InGame::CharacterBuyCell* cell = nullptr;
    // Takes the first cell in row order that is unlocked and has both data and meta; the row may
    // contain null entries.
    for (auto* candidate : Require(_buyRoot.Get(), "The unit row is gone").Cells())
    {
        if (candidate != nullptr && candidate->Data() && candidate->Data()->IsUnlocked() && candidate->Meta())
        {
            cell = candidate;
            break;
        }
    }
    Engine::Ref<::Ui::InGame::CharacterBuyCell> target(&Require(cell, "No unlocked unit to buy"));
    // The gears turning in this Action stage fill the wallet; a skip ends the wait.
    auto token = CancellationToken();
    // The cell is checked and its price read afresh on each poll, so a changed price is respected
    // and a destroyed cell ends the step with an error instead of a bad access.
    while (!Progress::LocalWalletExtensions::CanSpend(
        *_wallet, Require(target.Get(), "The unit cell is gone").Meta()->ShopPrice()))
    {
        co_await Engine::Delay(kMoneyPollMilliseconds, Engine::DelayType::Scaled, token);
    }
    auto& ui = RequireUi(Ui());
    // No co_await lies between this and the subscription below, so this coroutine does not give up
    // control before it is listening for the spawn.
    ui.UnblockRaycasts();
    auto& buyButton = Require(target->ButtonBuy(), "The unit cell has no buy button");
    Engine::Vector2 p =
        OverlayPositions::UiToRoot(ui.Root(), Require(OverlayPositions::RectOf(buyButton), "No buy button rect"))
            .Position;
    ui.GetFinger().ClickAt(p + kBuyFingerOffset);

    auto spawned = CreateCompletionSource();
    Engine::Ref<Core::ActionStage::FightView> fight(&Fight());
    Engine::EventToken subscription = fight->AllySpawned().Add([spawned]() mutable { spawned.TrySetResult(); });
    // Also runs when a skip destroys the frame during the wait, so no handler is left on the fight
    // for a step that has ended. The Ref covers the case where the fight view went first.
    ScopeExit unsubscribe(
        [fight, subscription]
        {
            if (auto* live = fight.Get())
            {
                live->AllySpawned().Remove(subscription);
            }
        });
    Engine::Task<> bought = spawned.GetTask();
    co_await bought;

    if (auto* overlay = Ui())
    {
        overlay->HideAll();
    }
    Fight().SetPaused(false);
    auto hints = GetRuntime().FindObjectsOfType<SoftTutorial::FirstEnterSoftTutorial>(true);
    // The soft hints are optional: a level without them still completes this step.
    if (!hints.empty())
    {
        hints.front()->Run();
    }
}

Engine::Task<> FirstEnterTutorial::Step5_MergeGear3(Meta::TutorialStepMeta /*meta*/)
{
    SetButtonsLocked(true);
    // The V2 repeats the form, level and reward type of the gear placed in Step 1, and it is the
    // one merged here. Steps 6 and 7 do not look for the other two by form but take whatever
    // stands first in the row.
    Spawner().SetNextRespawn(
        {GetConfig("V2", 1, "metal"), GetConfig("CornerRB", 1, "wood"), GetConfig("H2", 1, "wood")});
    _nextRespawnPending = true;

    auto ended = CreateCompletionSource();
    Engine::Ref<Core::ActionStage::FightView> fight(&Fight());
    Engine::EventToken subscription = fight->Ended().Add([ended]() mutable { ended.TrySetResult(); });
    ScopeExit unsubscribe(
        [fight, subscription]
        {
            if (auto* live = fight.Get())
            {
                live->Ended().Remove(subscription);
            }
        });
    Engine::Task<> waveEnded = ended.GetTask();
    co_await waveEnded;
    // Past the end of the fight the queued offer no longer counts as pending, so a later
    // RestoreLevel will not clear a respawn that is not the tutorial's.
    _nextRespawnPending = false;

    Spawner().SortingRoot().SetAutoSortEnabled(false);
    Engine::Vector2Int main = MainGearCoord();
    Engine::Ref<GearItem> gear(&FirstOfferedGear("V2"));
    // The same pair of cells as in Step 1, where a V2 already stands, so dropping here is a merge
    // and not a new placement.
    std::vector<Engine::Vector2Int> targets{{main.x + 1, main.y + 1}, {main.x + 1, main.y}};
    Engine::Task<> drag = ShowMoveLoop(gear, std::move(targets));
    co_await drag;
    Spawner().SortingRoot().SetAutoSortEnabled(true);
    auto& ui = RequireUi(Ui());
    ui.HideAll();
    ui.BlockRaycasts();
    // Input stays blocked for one frame after the drag, then the overlay is cleared again. It is
    // fetched anew because it may disappear during that frame.
    co_await Engine::NextFrame();
    if (auto* overlay = Ui())
    {
        overlay->HideAll();
    }
}

Engine::Task<> FirstEnterTutorial::Step6_MoveGear4(Meta::TutorialStepMeta /*meta*/)
{
    auto gears = Spawner().SortingRoot().Gears();
    // Read when the step starts, so Step 7, which runs this same code, picks the first gear of the
    // row as it stands by then.
    Engine::Ref<GearItem> gear(gears.empty() ? nullptr : gears.front());
    Require(gear.Get(), "The offer row is empty");
    co_await ShowSimpleMoveLoop(gear);
}

Engine::Task<> FirstEnterTutorial::Step7_MoveGear5(Meta::TutorialStepMeta meta)
{
    co_await Step6_MoveGear4(std::move(meta));
}

Engine::Task<> FirstEnterTutorial::Step8_ClickReroll(Meta::TutorialStepMeta /*meta*/)
{
    auto rerolls = GetRuntime().FindObjectsOfType<Core::GameGrid::RerollButton>();
    Engine::Ref<Core::GameGrid::RerollButton> reroll(rerolls.empty() ? nullptr : rerolls.front());
    Require(reroll.Get(), "No reroll button in the level");
    // Step 5 locked the buttons and they are still locked, so only this one is opened for the
    // lesson. The others follow at the end of the step.
    if (auto* lockable = reroll->GetComponent<Hollin::Utils::LockableButtonView>())
    {
        lockable->SetLocked(false);
    }
    auto source = CreateCompletionSource();
    auto& ui = RequireUi(Ui());
    const auto& buttonRect = Require(
        OverlayPositions::RectOf(Require(reroll->Button(), "The reroll button has no button")), "No button rect");
    OverlayRect hole = OverlayPositions::UiToRoot(ui.Root(), buttonRect);
    auto& limiter = ui.GetVisibilityLimiter();
    auto& area = limiter.ShowClickableAt(hole.Position, hole.Size + kHoleMargin,
                                         [source, reroll]() mutable
                                         {
                                             source.TrySetResult();
                                             if (auto* button = reroll.Get())
                                             {
                                                 button->TriggerClick();
                                             }
                                         });
    area.HideAdditional();
    // The cover stays and still catches every press outside the hole, but tints nothing.
    limiter.SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    ui.GetFinger().ClickAt(hole.Position);
    Engine::Task<> clicked = source.GetTask();
    co_await clicked;
    if (auto* overlay = Ui())
    {
        overlay->GetFinger().Hide();
        overlay->GetVisibilityLimiter().Hide();
    }
    // The drags left the placed gears blocked. This is the last step, so the player gets them back
    // here together with the buttons.
    if (_gridPointsManager)
    {
        for (auto* gear : Core::GameGrid::PointsManagerExtensions::GetItems<GearItem>(*_gridPointsManager))
        {
            gear->SetBlockedTutorial(false);
        }
    }
    SetButtonsLocked(false);
}

Engine::Task<> FirstEnterTutorial::TestNoEnd()
{
    Engine::Log::Error("End");
    auto never = CreateCompletionSource();
    Engine::Task<> wait = never.GetTask();
    co_await wait;
}

Engine::Task<> FirstEnterTutorial::WaitWhileLoadingScreen()
{
    auto source = CreateCompletionSource();
    auto screen = GetLoadingScreen();
    // Without this check the wait would hang when the screen was already down, because the Hidden
    // event it listens for would have fired before the subscription.
    if (!screen->IsAnyScreenShown())
    {
        co_return;
    }
    Engine::EventToken subscription = screen->Hidden().Add([source]() mutable { source.TrySetResult(); });
    ScopeExit unsubscribe([screen, subscription] { screen->Hidden().Remove(subscription); });
    Engine::Task<> hidden = source.GetTask();
    co_await hidden;
}

// Applies one value to all the views found and keeps no record of their earlier state, so
// unlocking also affects a view that was locked for another reason.
void FirstEnterTutorial::SetButtonsLocked(bool locked)
{
    for (auto* view : GetRuntime().FindObjectsOfType<Hollin::Utils::LockableButtonView>(true))
    {
        view->SetLocked(locked);
    }
}

// Changes the board, then relies on the two scope guards to undo it however the coroutine ends.
// They run in reverse order: merge targets are blocked again first, then the cells are freed.
// EndDrag throws on a skip, and the guards still run as that exception leaves the frame.
Engine::Task<> FirstEnterTutorial::ShowMoveLoop(Engine::Ref<GearItem> targetGear,
                                                std::vector<Engine::Vector2Int> targetCoords)
{
    std::vector<GridCell*> cells;
    cells.reserve(targetCoords.size());
    for (auto coord : targetCoords)
    {
        // All cells are resolved before any flag is set, so a coordinate outside the board throws
        // while the board is still untouched.
        cells.push_back(&GetCell(coord));
    }
    for (const auto& point : _gameGrid->Points())
    {
        // Flags the points that are not targets: on a board of 25 points with two targets, 23
        // refuse the drop.
        bool isTarget = false;
        for (auto* cell : cells)
        {
            isTarget = isTarget || cell->Point() == point;
        }
        if (!isTarget)
        {
            point->AddFlag(Meta::CellFlags::TutorialBlock);
        }
    }
    // However the drag ends, placed or skipped, the board loses every tutorial block again.
    auto grid = _gameGrid;
    ScopeExit unblockCells(
        [grid]
        {
            for (const auto& point : grid->Points())
            {
                point->RemoveFlag(Meta::CellFlags::TutorialBlock);
            }
        });

    // A gear already on the target cells is the merge the drag teaches: it must take the drop although the
    // tutorial blocks placed gears, and is blocked again afterwards.
    std::vector<Engine::Ref<GearItem>> mergeTargets;
    for (auto* cell : cells)
    {
        Core::GameGrid::ItemOnGridInfo info;
        if (_gridPointsManager->FindItemByPoint(*cell->Point(), info))
        {
            // A gear covering several target cells is found once per cell. The first hit unblocks
            // it, so the next one fails the BlockedTutorial test and the gear is listed only once.
            if (auto* gear = dynamic_cast<GearItem*>(info.Item); gear != nullptr && gear->BlockedTutorial())
            {
                gear->SetBlockedTutorial(false);
                mergeTargets.emplace_back(gear);
            }
        }
    }
    ScopeExit reblockTargets(
        [mergeTargets]
        {
            for (const auto& target : mergeTargets)
            {
                // The merge may have destroyed the target, so the Ref is checked before it is
                // blocked again.
                if (auto* gear = target.Get())
                {
                    gear->SetBlockedTutorial(true);
                }
            }
        });

    Engine::Vector2 from;
    Engine::Vector2 to;
    ShowLimiterAt(Require(targetGear.Get(), "The gear to drag is gone"), cells, from, to);
    Placement().SetRaycastThroughUI(true);
    // Done last, when the holes and cell blocks are in place, so the gear cannot be picked up
    // before the drop is restricted.
    targetGear->SetBlockedTutorial(false);
    Engine::Task<bool> wait = WaitForPlacement(from, to);
    const bool placed = co_await wait;
    EndDrag(targetGear, placed);
}

Engine::Task<> FirstEnterTutorial::ShowSimpleMoveLoop(Engine::Ref<GearItem> targetGear)
{
    auto* collider = Require(targetGear.Get(), "The gear to drag is gone").Collider();
    Engine::Vector2 start = GetPositionInfo(Require(collider, "The gear has no collider").GetBounds()).Position;
    std::vector<Engine::Vector3> points;
    for (auto* cell : _gameGrid->Cells())
    {
        points.push_back(cell->Point()->Position());
    }
    // The camera is passed without a check because GetPositionInfo above has already thrown if it
    // was gone.
    Engine::Vector2 end =
        GetAnchoredPosition(Hollin::Utils::VectorExtensions::CalculateCenter(points), _coreCamera.Get());
    Placement().SetRaycastThroughUI(true);
    targetGear->SetBlockedTutorial(false);
    Engine::Task<bool> wait = WaitForPlacement(start, end);
    const bool placed = co_await wait;
    EndDrag(targetGear, placed);
}

// Cleans up first and throws last, so a skipped drag also leaves the finger and holes hidden. The
// exception stops the calling step, whose remaining lines do not run.
void FirstEnterTutorial::EndDrag(const Engine::Ref<GearItem>& targetGear, bool placed)
{
    if (auto* ui = Ui())
    {
        ui->GetFinger().Hide();
        ui->GetVisibilityLimiter().Hide();
    }
    if (auto* placement = _gridPlacement.Get())
    {
        placement->SetRaycastThroughUI(false);
    }
    // The gear now stands on the board, or was consumed by a merge.
    if (auto* gear = targetGear.Get())
    {
        gear->SetBlockedTutorial(true);
    }
    if (!placed)
    {
        throw Engine::OperationCanceledException();
    }
}

// Accepts the placement of any item anywhere and does not check which one it was; the blocks set
// by the callers decide what can be placed. A skip returns false instead of throwing, which lets
// EndDrag tidy up before it raises the cancellation.
Engine::Task<bool> FirstEnterTutorial::WaitForPlacement(Engine::Vector2 fingerFrom, Engine::Vector2 fingerTo)
{
    // Shared with the handler, so the flag outlives this frame if the event still holds the
    // handler.
    auto placedFlag = std::make_shared<bool>(false);
    Engine::Ref<Core::GameGrid::GameGridPlacement> placement(&Placement());
    Engine::EventToken subscription =
        placement->ItemPlaced().Add([placedFlag](const Core::GameGrid::ItemPlacedPayload&) { *placedFlag = true; });
    ScopeExit unsubscribe(
        [placement, subscription]
        {
            if (auto* live = placement.Get())
            {
                live->ItemPlaced().Remove(subscription);
            }
        });
    RequireUi(Ui()).GetFinger().MoveLoop(fingerFrom, fingerTo);
    auto token = CancellationToken();
    while (!*placedFlag)
    {
        // Checked once per frame. Losing the placement object counts as a skip, since its event
        // could then never arrive.
        if (token.IsCancellationRequested() || placement.Get() == nullptr)
        {
            co_return false;
        }
        co_await Engine::NextFrame();
        // Tested before the mouse state: the release that drops the gear also reports a button-up,
        // and without this check the finger would start its loop again after the placement.
        if (*placedFlag)
        {
            break;
        }
        auto* ui = Ui();
        if (ui == nullptr)
        {
            // A missing overlay does not end the wait; the loop goes back to check the token and
            // the placement object.
            continue;
        }
        if (_userInput->GetMouseButtonDown(0))
        {
            ui->GetFinger().Hide();
        }
        if (_userInput->GetMouseButtonUp(0))
        {
            ui->GetFinger().MoveLoop(fingerFrom, fingerTo);
        }
    }
    co_return true;
}

// Opens one hole for the gear and a single one around all target cells, then returns both
// positions as the ends of the finger's path. The margin changes only the hole sizes, so the
// finger still aims at the unpadded rectangles.
void FirstEnterTutorial::ShowLimiterAt(const GearItem& gearItem, const std::vector<GridCell*>& cells,
                                       Engine::Vector2& fromFingerPos, Engine::Vector2& toFingerPos)
{
    auto& limiter = RequireUi(Ui()).GetVisibilityLimiter();
    OverlayRect gear = GetPositionInfo(Require(gearItem.Collider(), "The gear has no collider").GetBounds());
    limiter.ShowAtScaled(gear.Position, gear.Size + kHoleMargin, kHoleStartScale);

    std::vector<Engine::Bounds> bounds;
    for (auto* cell : cells)
    {
        bounds.push_back(Require(cell->SpriteRenderer(), "The cell has no sprite").GetBounds());
    }
    OverlayRect targets = GetPositionInfo(GetCombinedBounds(bounds));
    limiter.ShowAtScaled(targets.Position, targets.Size + kHoleMargin, kHoleStartScale);
    fromFingerPos = gear.Position;
    toFingerPos = targets.Position;
}

OverlayRect FirstEnterTutorial::GetPositionInfo(const Engine::Bounds& bounds) const
{
    return OverlayPositions::BoundsToRoot(RequireUi(Ui()).Root(),
                                          Require(_coreCamera.Get(), "The board camera is gone"), bounds);
}

Engine::Vector2 FirstEnterTutorial::GetAnchoredPosition(const Engine::Vector3& worldPos,
                                                        const Engine::Camera* camera) const
{
    return OverlayPositions::WorldToRoot(RequireUi(Ui()).Root(), camera, worldPos);
}

// Gives the smallest box around all the inputs, gaps included: spans 1 to 2 and 3 to 4 on one axis
// become 1 to 4. For the three corner cells of Step 2 the box therefore also covers the main
// gear's cell, which still refuses drops through its flag.
Engine::Bounds FirstEnterTutorial::GetCombinedBounds(const std::vector<Engine::Bounds>& bounds)
{
    if (bounds.empty())
    {
        return Engine::Bounds(Engine::Vector3(0.0f, 0.0f, 0.0f), Engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // Starts from the first box and not from an empty one at the origin, which would stretch the
    // result to include (0, 0, 0).
    Engine::Bounds combined = bounds.front();
    for (size_t i = 1; i < bounds.size(); ++i)
    {
        combined.Encapsulate(bounds[i]);
    }
    return combined;
}

GridCell& FirstEnterTutorial::GetCell(Engine::Vector2Int coord) const
{
    for (auto* cell : _gameGrid->Cells())
    {
        if (cell->Point() && cell->Point()->Coord() == coord)
        {
            return *cell;
        }
    }
    throw std::out_of_range("No board cell at (" + std::to_string(coord.x) + ", " + std::to_string(coord.y) + ")");
}

// Form, level and reward type must all match, and the first match in table order wins.
// PrepareLevel and Step 5 depend on these entries, so removing one from the gear table makes them
// throw.
const Meta::GearConfig& FirstEnterTutorial::GetConfig(const std::string& formId, int level,
                                                      const std::string& rewardType) const
{
    for (const auto& config : _gearsMeta->Configs())
    {
        if (config.Form().Id() == formId && config.Level == level && config.Reward.Type == rewardType)
        {
            return config;
        }
    }
    throw std::out_of_range("No gear " + formId + " of level " + std::to_string(level) + " paying " + rewardType);
}

Engine::Vector2Int FirstEnterTutorial::MainGearCoord() const
{
    Core::GameGrid::GridPointList points;
    auto& mainGear = Require(Spawner().MainGear(), "The board has no main gear");
    if (!_gridPointsManager->FindPointsByItem(mainGear, points) || points.empty())
    {
        throw std::runtime_error("The main gear is not on the board");
    }
    // If the main gear covers several points, the first one listed is the origin for the cell
    // offsets used by the drag steps.
    return points.front()->Coord();
}

// Compares the form only, not level or reward type; with two gears of the same form, the earlier
// one in the row is returned.
GearItem& FirstEnterTutorial::FirstOfferedGear(const std::string& formId) const
{
    for (auto* gear : Spawner().SortingRoot().Gears())
    {
        if (gear != nullptr && gear->HasConfig() && gear->Config().Form().Id() == formId)
        {
            return *gear;
        }
    }
    throw std::runtime_error("No offered gear of form " + formId);
}

Core::GameGrid::GearSpawner& FirstEnterTutorial::Spawner() const
{
    return Require(_gearsSpawner.Get(), "The gear spawner is gone");
}

// Throws both when the cast in PrepareLevel gave null and when the object has since been
// destroyed, with the same message for either.
Core::GameGrid::GameGridPlacement& FirstEnterTutorial::Placement() const
{
    return Require(_gridPlacement.Get(), "The board's placement is not the game's own");
}

Core::ActionStage::FightView& FirstEnterTutorial::Fight() const
{
    return Require(_fightView.Get(), "The fight is gone");
}
} // namespace Tutorials::Tutorial
