/*
 * Drives a finger hint through a level. Run subscribes to popup events and starts a routine that
 * picks a payable unit, places or hides the finger, waits for one event and picks again. Stage
 * changes restart or stop that routine, and popups just change how transparent the finger is.
 * Construct and Setup have to come before Run, because the routine reads what they store.
 */
#include "Tutorials/SoftTutorial/FirstEnterSoftTutorial.h"

#include <vector>

#include "Core/ActionStage/FightView.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Progress/ILocalWallet.h"
#include "Progress/LocalWalletExtensions.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"
#include "engine/Core/Runtime.h"
#include "engine/Routines/Wait.h"
#include "engine/Ui/Button.h"

namespace Tutorials::SoftTutorial
{
namespace
{
// Added to the button's centre in the root's space: a button at (100, 200) gets the finger at
// (150, 200).
constexpr Engine::Vector2 kFingerOffset{50.0f, 0.0f};
} // namespace

void FirstEnterSoftTutorial::Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popupManager,
                                       std::shared_ptr<Progress::ILocalWallet> wallet,
                                       std::shared_ptr<Core::ActionStage::FightView> fightView,
                                       Engine::Runtime& runtime)
{
    _popupManager = std::move(popupManager);
    _wallet = std::move(wallet);
    // Kept as a Ref, unlike the shared wallet and popup manager, so the hint does not prolong the
    // view's life and must check it before use.
    _fightView = fightView.get();
    _runtime = &runtime;
}

void FirstEnterSoftTutorial::Setup(CustomTools::TutorialUI::Finger& finger, Ui::InGame::CharacterBuyRoot& buyRoot,
                                   Engine::RectTransform& root)
{
    _finger = &finger;
    _buyRoot = &buyRoot;
    _root = &root;
}

void FirstEnterSoftTutorial::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    auto cameras = _runtime->FindObjectsOfType<Hollin::Ui::UiCamera>(true);
    _uiCamera = cameras.empty() ? nullptr : cameras.front();
}

void FirstEnterSoftTutorial::OnStageStart(Core::GameLoop::GameplayStage stage,
                                          const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    // Stages are ignored until the first Run. Stop leaves the flag set, which is how the next
    // Action stage brings the hint back.
    if (!_started)
    {
        return;
    }
    if (stage == Core::GameLoop::GameplayStage::Action)
    {
        Run();
    }
    else
    {
        Stop();
    }
}

void FirstEnterSoftTutorial::OnGameOver(Core::GameLoop::LevelEndResult /*result*/)
{
    Stop();
}

void FirstEnterSoftTutorial::Run()
{
    _started = true;
    // Clears what an earlier Run left, so a repeated call ends up with one routine and one pair of
    // popup handlers.
    Stop();
    if (_popupManager)
    {
        _popupManager->PopupOpened.Add(this, &FirstEnterSoftTutorial::OnPopupChanged);
        _popupManager->PopupClosed.Add(this, &FirstEnterSoftTutorial::OnPopupChanged);
        _subscribed = true;
    }
    // A popup that is already open raises no event now, so the starting transparency has to be
    // read here.
    UpdateTransparency();
    _routine = StartRoutine(HintRoutine());
}

// Can be called when nothing runs, as the first Run does: the handle is then unset and Unsubscribe
// has nothing to remove.
void FirstEnterSoftTutorial::Stop()
{
    StopRoutine(_routine);
    Unsubscribe();
    if (auto* finger = _finger.Get())
    {
        finger->Hide();
    }
}

// The popup manager is shared and may outlive this object, so handlers that point here must be
// gone first.
void FirstEnterSoftTutorial::OnDestroy()
{
    Unsubscribe();
}

void FirstEnterSoftTutorial::Unsubscribe()
{
    // The flag pairs each removal with an earlier Add, so Stop followed by OnDestroy removes the
    // handlers once.
    if (_subscribed && _popupManager)
    {
        _popupManager->PopupOpened.Remove(this, &FirstEnterSoftTutorial::OnPopupChanged);
        _popupManager->PopupClosed.Remove(this, &FirstEnterSoftTutorial::OnPopupChanged);
    }
    _subscribed = false;
}

void FirstEnterSoftTutorial::OnPopupChanged(Hollin::Ui::CloseablePopup& /*popup*/)
{
    UpdateTransparency();
}

void FirstEnterSoftTutorial::UpdateTransparency()
{
    if (auto* finger = _finger.Get(); finger != nullptr && _popupManager)
    {
        // Uses the count rather than the kind of event: when one of two open popups closes, the
        // finger stays transparent.
        finger->SetTransparent(_popupManager->OpenedPopupsCount() > 0);
    }
}

Engine::Routine FirstEnterSoftTutorial::HintRoutine()
{
    // Gathered once per start, so a unit unlocked later joins at the next Run. Refs are used
    // because a cell may be destroyed while the routine waits.
    std::vector<Engine::Ref<Ui::InGame::CharacterBuyCell>> cells;
    if (auto* buyRoot = _buyRoot.Get())
    {
        for (auto* cell : buyRoot->Cells())
        {
            if (cell != nullptr && cell->Data() && cell->Data()->IsUnlocked() && cell->Meta())
            {
                cells.emplace_back(cell);
            }
        }
    }
    while (true)
    {
        Ui::InGame::CharacterBuyCell* affordable = nullptr;
        // The first payable cell in the order of the buy panel wins, not the cheapest. With prices
        // 30 and 10, a wallet of 20 picks the second and a wallet of 40 the first.
        for (auto& ref : cells)
        {
            if (auto* cell = ref.Get(); cell != nullptr && _wallet &&
                                        Progress::LocalWalletExtensions::CanSpend(*_wallet, cell->Meta()->ShopPrice()))
            {
                affordable = cell;
                break;
            }
        }
        // Each wait counts one event from now on; the one-time handler leaves as it fires.
        auto happened = std::make_shared<bool>(false);
        auto* finger = _finger.Get();
        // Placing the finger needs the cell, its button with a UI rectangle, and the root. If one
        // is missing, the finger is hidden instead.
        if (affordable != nullptr && finger != nullptr && affordable->ButtonBuy() != nullptr &&
            Tutorial::OverlayPositions::RectOf(*affordable->ButtonBuy()) != nullptr && _root.Get() != nullptr)
        {
            Engine::Vector2 position = Tutorial::OverlayPositions::UiToRoot(
                                           *_root, *Tutorial::OverlayPositions::RectOf(*affordable->ButtonBuy()))
                                           .Position;
            finger->ClickAt(position + kFingerOffset);
            if (auto* fight = _fightView.Get())
            {
                // Add returns the token after the handler is built, so the handler shares a box
                // that is filled afterwards. It captures the shared flag and not this object: one
                // left behind by a stopped routine sets a flag nobody reads, then removes itself.
                auto token = std::make_shared<Engine::EventToken>();
                Engine::Ref<Core::ActionStage::FightView> fightRef(fight);
                *token = fight->AllySpawned().Add(
                    [happened, token, fightRef]
                    {
                        *happened = true;
                        if (auto* live = fightRef.Get())
                        {
                            live->AllySpawned().Remove(*token);
                        }
                    });
            }
        }
        else
        {
            if (finger != nullptr)
            {
                finger->Hide();
            }
            if (_wallet)
            {
                auto token = std::make_shared<Engine::EventToken>();
                // The wallet's own event stores this handler, so a shared pointer in it would make
                // the wallet keep itself alive.
                std::weak_ptr<Progress::ILocalWallet> wallet = _wallet;
                *token = _wallet->Added().Add(
                    [happened, token, wallet](const Progress::WalletAddResult&)
                    {
                        *happened = true;
                        if (auto live = wallet.lock())
                        {
                            live->Added().Remove(*token);
                        }
                    });
            }
        }
        // The handler just raises the flag. The next choice is made here, in the routine, once the
        // frame wait sees it.
        while (!*happened)
        {
            co_yield Engine::Wait::Frame{};
        }
    }
}
} // namespace Tutorials::SoftTutorial
