/*
 * Plays a level through the level flow fixture and checks what the in-level interface shows and
 * what it reports to analytics. The tests start a level with the starter and wait until it runs
 * before looking for objects. Values are then changed through the level container's wallet,
 * through the publisher or by clicks on named objects, and the result is read back from labels,
 * animations and recorded events. Some reactions are checked at once and others after stepped
 * frames, so the steps between an action and its check are part of what is tested.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GameLoop/LevelEndResult.h"
#include "Progress/IGameCurrency.h"
#include "Progress/ILocalWallet.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Support/UiDriver.h"
#include "Ui/CurrencyView/LocalCurrencyView.h"
#include "Ui/HintManager/InGameHintView.h"
#include "Ui/InGame/LevelStartView/LevelNumberView.h"
#include "Ui/SettingsPopup/SettingsPopup.h"
#include "engine/Animation/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Text.h"

namespace
{
class GameplayHudTests : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        // The persistent scene keeps the event system apart from the scenes that are loaded for a
        // level.
        Engine::GameObject::Create("EventSystem", Runtime->PersistentScene()).AddComponent<Engine::EventSystem>();
    }

    // Returns the first component of type T whose object has exactly this name, or null. The
    // search includes inactive objects, which the level banner needs, as it is still switched off
    // when a test looks it up.
    template <class T> static T* FindInHud(const std::string& objectName)
    {
        for (auto* component : Engine::Runtime::Current()->FindObjectsOfType<T>(true))
        {
            if (component->GetGameObject().Name() == objectName)
            {
                return component;
            }
        }
        return nullptr;
    }
};

TEST_F(GameplayHudTests, LevelCurrencyCountersShowTheLevelWallet)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    auto wallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();

    for (const std::string id : {"money", "wood", "metal"})
    {
        auto* view = FindInHud<Ui::CurrencyView::LocalCurrencyView>(id + "Counter");
        ASSERT_NE(view, nullptr) << id;
        // The first comparison uses the wallet's own amount, so it holds for whatever the level
        // starts with; the later 321 proves that the label follows a change.
        EXPECT_EQ(view->Label()->GetText(), std::to_string(wallet->GetCurrency(id)->Amount())) << id;
        wallet->SetAmount(id, 321);
        StepFrames(30);
        EXPECT_EQ(view->Label()->GetText(), "321") << id;
    }
}
TEST_F(GameplayHudTests, TheLevelNumberShowsAndTheBannerWaitsForTheLoadingScreen)
{
    Starter->StartSelectedLevel(true);
    ASSERT_TRUE(StepUntilLevelRuns());

    auto* number = FindInHud<Ui::InGame::LevelNumberView>("LevelNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Label()->GetText(), "Level 1");
    auto* banner = FindInHud<Engine::Animation>("LevelStartBanner");
    ASSERT_NE(banner, nullptr);
    bool screenHidden = false;
    Loading->Hidden().Add([&] { screenHidden = true; });
    EXPECT_TRUE(Loading->IsAnyScreenShown());
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // This runs at every poll, so a banner that shows up before the loading screen has
            // hidden fails here, as does one that is still off once the screen has gone.
            EXPECT_EQ(banner->GetGameObject().ActiveSelf(), screenHidden);
            return banner->GetGameObject().ActiveSelf();
        }));
    EXPECT_TRUE(StepUntil([&] { return !banner->GetGameObject().ActiveSelf(); }, 200));
}

TEST_F(GameplayHudTests, InLevelCountersPulseOnChangesAndATapTellsWhatTheCurrencyIsFor)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    auto wallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();
    auto* pulse = FindInHud<Engine::Animation>("moneyCounter");
    ASSERT_NE(pulse, nullptr);
    // Adding to the current amount makes this an increase whatever the level starts with. The
    // check follows with no frame in between, so the pulse has to start within the wallet change
    // itself.
    wallet->SetAmount("money", wallet->GetCurrency("money")->Amount() + 5);
    EXPECT_TRUE(pulse->IsPlaying("CurrencyIncrease"));
    StepFrames(30);
    wallet->SetAmount("money", 0);
    EXPECT_TRUE(pulse->IsPlaying("CurrencyDecrease"));

    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("woodCounter"));
    auto* hint = Runtime->FindFirstObjectOfType<Ui::HintManager::InGameHintView>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(hint->GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(),
              "Wood comes from wood gears and buys allies");

    // A popup that opens closes the bubble.
    ASSERT_TRUE(ui.Click("AbandonGameButton"));
    StepFrames(1);
    // The hint is looked up again because the earlier pointer may refer to a destroyed object.
    // Both outcomes pass: the bubble is gone, or it is still there but inactive.
    hint = Runtime->FindFirstObjectOfType<Ui::HintManager::InGameHintView>();
    EXPECT_TRUE(hint == nullptr || !hint->GetGameObject().ActiveInHierarchy());
}

TEST_F(GameplayHudTests, TheLevelSettingsButtonOpensTheSettingsPopupAndIsReported)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("SettingsButton"));
    auto* popup = Runtime->FindFirstObjectOfType<Ui::SettingsPopup::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    // Comparing the whole list also catches a second click report, not just a missing one.
    EXPECT_EQ(Analytics->QuarloSent.UiNames("click"), std::vector<std::string>{"settings"});
    EXPECT_TRUE(Analytics->QuarloSent.UiNames("popup_show").empty()) << "the settings popup is not reported";
}

TEST_F(GameplayHudTests, LeavingALostLevelIsReportedFromTheLoseScreen)
{
    // The second level is started directly because a loss on the first level offers no leave
    // button, and the test needs one to click.
    Starter->StartLevel(Progress->Levels[1], false);
    ASSERT_TRUE(StepUntilLevelRuns());
    Publisher()->PublishResult(Core::GameLoop::LevelEndResult::Lose);
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(StepUntil([&] { return ui.FindUi("ExitButton") != nullptr; }, 120));
    ASSERT_TRUE(ui.Click("ExitButton"));
    ASSERT_FALSE(Analytics->QuarloSent.Events.empty());
    // Starting and losing the level may send events of their own, so the last event is the one
    // that belongs to the click.
    const auto parameters = Analytics->QuarloSent.Events.back()->ToDictionary();
    EXPECT_EQ(parameters->value("uiName", ""), "exit_to_menu");
    EXPECT_EQ(parameters->value("uiLocation", ""), "GameOverLose");
}
} // namespace
