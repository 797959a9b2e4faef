/*
 * Checks the end of a level, from a published result to the reward payment, the win or lose screen
 * and the way back to the menu. Setup swaps in two levels with known rewards and subscribes to
 * collected rewards, the loading screen and state changes. PlayLevel then starts a level, finds
 * both screens and records the starting balance, so it has to come before any result is published.
 * Loading and state events go into one shared log, which lets tests check their order as well as
 * their presence.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameLoop/LevelEndResult.h"
#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Meta/LevelConfig.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Ui/ConfirmPopup/ConfirmPopup.h"
#include "Ui/InGame/GameOver/LoseScreen.h"
#include "Ui/InGame/GameOver/RewardsRoot/RewardsLayout.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "Ui/RewardsView/RewardView.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Text.h"
#include "scenes/InLevelScreens.h"

namespace
{
using Core::GameLoop::LevelEndResult;
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ProductList;
using Ui::InGame::LoseScreen;
using Ui::InGame::WinScreen;

// The two amounts differ, so paying out the wrong reward list shows up in the balance and in the
// labels.
constexpr int kWinSoft = 30;
constexpr int kLoseSoft = 10;

std::shared_ptr<Meta::LevelConfig> MakeRewardedLevel(int number)
{
    // Just the waves are taken from the plain test level; the settings are built here so that the
    // reward lists can be passed in.
    auto plain = Testing::MakeTestLevel(number, 2);
    Meta::WinLoseRewards rewards({std::make_shared<EconomyCurrency>("soft", kWinSoft)},
                                 {std::make_shared<EconomyCurrency>("soft", kLoseSoft)});
    return std::make_shared<Meta::LevelConfig>("", Meta::LevelBaseSettings(number, 10), Meta::LevelGridSettings(),
                                               Meta::LevelGearSettings(), plain->Waves(), std::move(rewards));
}

// Includes inactive objects, because the end screens exist in the level before they are switched
// on. Returns null when there is none, and the first when there are several.
template <class T> T* FindOne()
{
    auto found = Engine::Runtime::Current()->FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

// Levels 1 and 2 that pay "soft" for a win and for a loss; the real unlock of the double reward is level 2.
class GameOverTests : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        // The levels are replaced after the base setup and before any level starts, so the flow
        // reads these rewards.
        Progress->Levels = {MakeRewardedLevel(1), MakeRewardedLevel(2)};
        Economy->Collected.Add([this](const Hollin::Economy::TransactionPayload& payload)
                               { Collects.push_back(payload.Transaction->ProductSource().Placement); });
        Loading->Shown().Add([this] { Listened->push_back("loading shown"); });
        // Logs the bare type name of each state being entered, without its namespace. Entered
        // looks for exactly this text.
        Machine->Entering().Add(
            [this](const std::shared_ptr<Hollin::StateMachine::IState>& state)
            { Listened->push_back(Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state))); });
    }

    void PlayLevel(int number)
    {
        Progress->MoveToLevelNumber(number);
        Starter->StartSelectedLevel(false);
        ASSERT_TRUE(StepUntilLevelRuns());
        Win = FindOne<WinScreen>();
        Lose = FindOne<LoseScreen>();
        ASSERT_NE(Win, nullptr);
        ASSERT_NE(Lose, nullptr);
        // The balance is taken once the level runs, so later gains leave out anything the wallet
        // held before. Clearing the log likewise drops the loading and state entries made by the
        // start itself.
        Soft = Wallet->GetCurrency("soft")->Amount();
        Listened->clear();
    }

    void Publish(LevelEndResult result)
    {
        Publisher()->PublishResult(result);
        // The screens and their reward items are checked after a few frames, not straight after
        // the publication.
        StepFrames(3);
    }

    [[nodiscard]] int SoftGained() const { return Wallet->GetCurrency("soft")->Amount() - Soft; }
    [[nodiscard]] bool Entered(const std::string& state) const
    {
        return std::ranges::find(*Listened, state) != Listened->end();
    }

    // The amount labels of the items shown under a rewards root, row by row.
    static std::vector<std::string> ShownCounts(const Ui::InGame::RewardsRoot& root)
    {
        std::vector<std::string> counts;
        for (auto* text : root.Root()->GetGameObject().GetComponentsInChildren<Engine::Text>(true))
        {
            if (text->GetGameObject().Name() == "Count")
            {
                counts.push_back(text->GetText());
            }
        }
        return counts;
    }

    WinScreen* Win = nullptr;
    LoseScreen* Lose = nullptr;
    int Soft = 0;
    std::vector<std::string> Collects;
};

// One published result with what should follow from it. A case where neither screen is shown also
// expects no payment and no collection.
struct ResultCase
{
    const char* Name;
    int Level;
    LevelEndResult Result;
    bool WinShown;
    bool LoseShown;
    int Paid;
    bool SideButton; // the win screen's double button, or the lose screen's leave button
};

class GameOverResultTests : public GameOverTests, public ::testing::WithParamInterface<ResultCase>
{
};

TEST_P(GameOverResultTests, PaysTheLevelsRewardsOnceAndShowsTheirScreen)
{
    const auto& param = GetParam();
    PlayLevel(param.Level);
    auto* popups = SceneContainer("GameplayUI")->Resolve<Hollin::Ui::PopUpManager>().get();
    // An unrelated popup is opened first to see what the result does to it: a win or a loss closes
    // it, while the other results leave it open.
    popups->ShowPopup<Ui::ConfirmPopup::ConfirmPopup>(Content::ConfirmPopupTemplate(), {});

    Publish(param.Result);
    const bool shown = param.WinShown || param.LoseShown;
    EXPECT_EQ(Win->GetGameObject().ActiveSelf(), param.WinShown);
    EXPECT_EQ(Lose->GetGameObject().ActiveSelf(), param.LoseShown);
    EXPECT_EQ(SoftGained(), param.Paid);
    // The recorded placement shows where the reward came from, and the list's length shows that
    // one publication makes a single collection.
    EXPECT_EQ(Collects, shown ? std::vector<std::string>{"GameOver"} : std::vector<std::string>{});
    EXPECT_EQ(popups->OpenedPopupsCount(), shown ? 0 : 1);
    if (param.WinShown)
    {
        EXPECT_EQ(Win->ButtonX2()->GetGameObject().ActiveSelf(), param.SideButton);
        // The main button sits in the middle, at x zero, when it stands alone, and moves aside
        // when the second button is shown. The lose screen below follows the same rule.
        EXPECT_EQ(Win->CollectRoot()->AnchoredPosition().x == 0.0f, !param.SideButton);
        EXPECT_THAT(ShownCounts(*Win->Rewards()), ::testing::ElementsAre(::testing::HasSubstr("30")));
    }
    if (param.LoseShown)
    {
        EXPECT_EQ(Lose->ButtonExit()->GetGameObject().ActiveSelf(), param.SideButton);
        EXPECT_EQ(Lose->ButtonAgainRoot()->AnchoredPosition().x == 0.0f, !param.SideButton);
        EXPECT_THAT(ShownCounts(*Lose->Rewards()), ::testing::ElementsAre(::testing::HasSubstr("10")));
    }
    // Publishing the same result again is not filtered out: a win or a loss collects a second
    // time, so the caller has to publish once per level.
    Publish(param.Result);
    EXPECT_EQ(Collects.size(), shown ? 2u : 0u) << "each publication collects once";
}

// Levels 1 and 2 lie on either side of the point where the extra button appears. The last three
// results end a level without a screen, so level 2 is used there to show that the level number is
// not the cause.
INSTANTIATE_TEST_SUITE_P(
    Results, GameOverResultTests,
    ::testing::Values(ResultCase{"WinBelowUnlock", 1, LevelEndResult::Win, true, false, kWinSoft, false},
                      ResultCase{"WinAtUnlock", 2, LevelEndResult::Win, true, false, kWinSoft, true},
                      ResultCase{"LoseFirstLevel", 1, LevelEndResult::Lose, false, true, kLoseSoft, false},
                      ResultCase{"LoseSecondLevel", 2, LevelEndResult::Lose, false, true, kLoseSoft, true},
                      ResultCase{"Abandon", 2, LevelEndResult::Abandon, false, false, 0, false},
                      ResultCase{"Restart", 2, LevelEndResult::Restart, false, false, 0, false},
                      ResultCase{"Incomplete", 2, LevelEndResult::Incomplete, false, false, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameOverTests, TheDoubleRewardPaysAgainOnlyForAWatchedVideoThenLeavesBehindTheLoadingScreen)
{
    PlayLevel(2);
    Publish(LevelEndResult::Win);
    Listened->clear();

    Win->ButtonX2()->OnClick().Raise();
    // A video that is not watched to the end pays nothing and leaves the button in place, so the
    // player can try again.
    Videos->Finish(false);
    StepFrames(3);
    EXPECT_EQ(SoftGained(), kWinSoft);
    EXPECT_TRUE(Win->ButtonX2()->GetGameObject().ActiveSelf());

    // The fake's video is reset before the second click, so the next attempt begins from a new
    // state and not from the one already finished.
    Videos->Video = {};
    Win->ButtonX2()->OnClick().Raise();
    Videos->Finish(true);
    StepFrames(2);
    // The reward is paid a second time on top of the first, 30 and then 30 again, and the label
    // shows the total of 60.
    EXPECT_EQ(SoftGained(), 2 * kWinSoft);
    EXPECT_FALSE(Win->ButtonX2()->GetGameObject().ActiveSelf());
    EXPECT_THAT(ShownCounts(*Win->Rewards()), ::testing::ElementsAre(::testing::HasSubstr("60")));
    // The screen stays for a while after the payment, so the new total can be seen before the menu
    // is entered.
    EXPECT_FALSE(Entered("MainMenuRootState"));

    ASSERT_TRUE(StepUntil([this] { return Entered("MainMenuRootState"); }));
    // The log was cleared after the win, so its first entry is the first thing that happened on
    // the way out: the loading screen has to be up before any state changes.
    EXPECT_EQ(Listened->front(), "loading shown");
    EXPECT_EQ(Videos->Shown, 2);
}

TEST_F(GameOverTests, CollectGoesToTheMenuOnlyOnceTheLoadingScreenIsUp)
{
    PlayLevel(1);
    Publish(LevelEndResult::Win);
    Listened->clear();
    Win->ButtonCollect()->OnClick().Raise();
    ASSERT_TRUE(StepUntil([this] { return Entered("MainMenuRootState"); }));
    EXPECT_EQ(Listened->front(), "loading shown");
    // The win was already paid when the result was published; collecting just leaves the level and
    // must not add to the balance.
    EXPECT_EQ(SoftGained(), kWinSoft);
}

TEST_F(GameOverTests, RowsHoldOneKindEachWithCurrenciesLastAndSkipProductsWithoutAView)
{
    PlayLevel(1);
    auto& root = *Win->Rewards();
    // The kinds are mixed and some products repeat, so the expected rows can come neither from the
    // input order nor from merging equal products.
    ProductList rewards{std::make_shared<EconomyCurrency>("soft", 1),
                        std::make_shared<Hollin::Economy::UnitCards>("swordsman-1", 2),
                        std::make_shared<EconomyCurrency>("hard", 3),
                        std::make_shared<Hollin::Economy::AnalyticsOnlyProduct>("nothing", 1),
                        std::make_shared<Hollin::Economy::UnitCards>("archer-1", 4),
                        std::make_shared<EconomyCurrency>("soft", 5),
                        std::make_shared<Hollin::Economy::UnitCards>("swordsman-1", 6),
                        std::make_shared<EconomyCurrency>("hard", 7)};
    // Of the eight products, the three card entries fill the first row and the four currency
    // entries split into three and one. The product without a view takes up no place.
    root.Show(rewards, 1);
    StepFrames(1);
    std::vector<std::vector<std::string>> rows;
    for (auto* row : root.Root()->GetGameObject().GetComponentsInChildren<Ui::InGame::RewardsLayout>(true))
    {
        auto& items = rows.emplace_back();
        for (auto* view : row->GetGameObject().GetComponentsInChildren<Ui::RewardsView::RewardView>(true))
        {
            items.push_back(view->GetGameObject().Name());
        }
    }
    using Row = std::vector<std::string>;
    const Row cards(3, "UnitCardsRewardView");
    EXPECT_EQ(rows, (std::vector<Row>{cards, Row(3, "CurrencyRewardView"), Row(1, "CurrencyRewardView")}));

    // An empty list has to clear what the previous call built. The frame step lets the removed
    // rows go before the children are counted.
    root.Show({}, 1);
    StepFrames(1);
    EXPECT_TRUE(root.Root()->GetGameObject().Children().empty());
}
} // namespace
