/*
 * Exercises the dialogs of a running level: the confirm dialog behind the leave button and the
 * no-coins popup with its rewarded video. SetUp starts a level, waits until it is uncovered, then
 * hooks the button and loading screen events into the Listened log. Each test clicks through the
 * popups and compares that log, the Journal or the wallet, stepping frames where an effect needs
 * time.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Ui/ConfirmPopup/AbandonGameButton.h"
#include "Ui/ConfirmPopup/ConfirmPopup.h"
#include "Ui/NoCoinsPopup/NoCoinsPopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "scenes/InLevelScreens.h"

namespace
{
using Ui::ConfirmPopup::AbandonGameButton;
using Ui::ConfirmPopup::ConfirmPopup;
using Ui::ConfirmPopup::ConfirmPopupPayload;

// A running level (level 1, behind the loading screen) with its leave button.
class InLevelDialogsTests : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        Starter->StartSelectedLevel(true);
        ASSERT_TRUE(StepUntilLevelRuns());
        // The level runs before its loading screen has gone, so this second wait is needed to
        // start the tests with a level in view.
        ASSERT_TRUE(StepUntil([this] { return !Loading->IsAnyScreenShown(); }));
        auto buttons = Engine::Runtime::Current()->FindObjectsOfType<AbandonGameButton>(true);
        ASSERT_EQ(buttons.size(), 1u);
        Abandon = buttons.front();
        Popups = SceneContainer("GameplayUI")->Resolve<Hollin::Ui::PopUpManager>().get();
        Abandon->Abandoned.Add([this] { Listened->push_back("abandoned"); });
        Abandon->Returned.Add([this] { Listened->push_back("returned"); });
        Loading->Shown().Add([this] { Listened->push_back("loading shown"); });
        // Cleared after the hooks are in place, so entries written while the level was starting do
        // not reach the comparisons.
        Listened->clear();
    }

    // Returns null when no confirm dialog is open, which the tests use to check that it closed.
    [[nodiscard]] ConfirmPopup* OpenConfirm() const { return Popups->FindOpenedPopup<ConfirmPopup>(); }
    // Searches the whole Journal, so it tells that the menu state was recorded at some point, not
    // that it is current.
    [[nodiscard]] bool InMenu() const { return std::ranges::find(Journal, "MainMenuRootState") != Journal.end(); }

    AbandonGameButton* Abandon = nullptr;
    Hollin::Ui::PopUpManager* Popups = nullptr;
};

TEST_F(InLevelDialogsTests, GoingBackFromTheLeaveDialogOnlyRaisesReturned)
{
    Abandon->TriggerClick();
    auto* popup = OpenConfirm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AcceptButton()->Label()->GetText(), "Leave");
    EXPECT_EQ(popup->RejectButton()->Label()->GetText(), "Go back");

    popup->RejectButton()->TriggerClick();
    // Gives a wrongly started leave 30 frames to show itself before the checks that nothing else
    // happened.
    StepFrames(30);
    EXPECT_EQ(*Listened, (Testing::ListenerLog{"returned"}));
    EXPECT_EQ(OpenConfirm(), nullptr);
    EXPECT_FALSE(InMenu());
}

TEST_F(InLevelDialogsTests, LeavingPublishesAbandonOnlyOnceTheLoadingScreenCoversTheLevel)
{
    Abandon->TriggerClick();
    ASSERT_NE(OpenConfirm(), nullptr);
    OpenConfirm()->AcceptButton()->TriggerClick();
    EXPECT_EQ(OpenConfirm(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return InMenu(); }));
    // The log fixes the order: the button's event comes first, then the loading screen, and "probe
    // end 3" only after both.
    EXPECT_EQ(*Listened, (Testing::ListenerLog{"abandoned", "loading shown", "probe end 3"}));
}

TEST_F(InLevelDialogsTests, ShowingTheCachedDialogAgainReplacesBothActions)
{
    // Opens the leave dialog first so that the cached instance holds old actions to replace. A
    // leftover one would show up in Listened.
    Abandon->TriggerClick();
    int accepted = 0;
    // The reject action is null here, so rejecting should close the dialog and call nothing.
    Popups->ShowPopup<ConfirmPopup>(Content::ConfirmPopupTemplate(),
                                    ConfirmPopupPayload(
                                        "T", "D", "Yes", "No", [&] { ++accepted; }, nullptr));
    auto* popup = OpenConfirm();
    ASSERT_NE(popup, nullptr);
    // The abandon dialog was this same cached instance: its actions are gone.
    popup->RejectButton()->TriggerClick();
    EXPECT_EQ(OpenConfirm(), nullptr);
    EXPECT_EQ(accepted, 0);

    Popups->ShowPopup<ConfirmPopup>(Content::ConfirmPopupTemplate(),
                                    ConfirmPopupPayload(
                                        "T", "D", "Yes", "No", [&] { ++accepted; }, nullptr));
    OpenConfirm()->AcceptButton()->TriggerClick();
    StepFrames(30);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(Listened->empty());
    EXPECT_FALSE(InMenu());
}

TEST_F(InLevelDialogsTests, TheNoCoinsVideoPaysFiftySoftAndClosesOnlyWhenItRewarded)
{
    using Ui::NoCoinsPopup::NoCoinsPopup;
    Popups->ShowPopup<NoCoinsPopup>(Content::NoCoinsPopupTemplate(), Ui::NoCoinsPopup::NoCoinsPopupPayload(false));
    auto* popup = Popups->FindOpenedPopup<NoCoinsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetInfoPayload()["interact_data"]["IsAutoOpen"], false);
    const int soft = Wallet->GetCurrency("soft")->Amount();

    // The unrewarded round has to come first: it leaves the popup open for the second, whose
    // reward closes it. From a balance of 0 the amounts would be 0, then 50.
    for (bool rewarded : {false, true})
    {
        Videos->Video = {};
        popup->VideoButton()->OnClick().Raise();
        Videos->Finish(rewarded);
        EXPECT_EQ(Popups->IsOpened<NoCoinsPopup>(), !rewarded) << rewarded;
        EXPECT_EQ(Wallet->GetCurrency("soft")->Amount(), soft + (rewarded ? 50 : 0)) << rewarded;
    }
    EXPECT_EQ(Videos->Shown, 2);
}
} // namespace
