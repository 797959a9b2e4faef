/*
 * Plays the unit upgrade, talent upgrade and win screen tutorials through to saved completion.
 * Each test brings progress to the state it needs, starts a tutorial by relaunching into the menu
 * or by restarting it by id, taps through its holes, and waits until the service reports no run.
 * Results are read from the saved tutorials and from what the taps changed. Pointers resolved
 * before a relaunch are not used after it; the tests resolve again instead.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GameLoop/LevelEndResult.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/UnitCards.h"
#include "Meta/ILevelsMeta.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/ISavedUnit.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/ITutorialsProgress.h"
#include "Progress/IUnitsProgress.h"
#include "Progress/IWallet.h"
#include "Progress/TalentInfo.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/Game/TutorialPlayer.h"
#include "Support/UiDriver.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Scenes/SceneManager.h"

namespace
{
using Testing::TutorialPlayer;

// The tutorials of the menu and of the win screen, on the real game booted headless, played through the pointer.
class MenuTutorialsTests : public Testing::BootedGameFixture
{
protected:
    [[nodiscard]] static std::shared_ptr<Tutorials::Service::ITutorialsService> Service()
    {
        return Project().Resolve<Tutorials::Service::ITutorialsService>();
    }
    [[nodiscard]] static std::shared_ptr<Progress::ITutorialsProgress> Saved()
    {
        return Project().Resolve<Progress::ITutorialsProgress>();
    }

    // Steps until the overlay shows one hole with the finger beside it, then taps inside the hole.
    bool TapTheHole(int frames = 600)
    {
        // Both the single hole and the finger are awaited, because a tap before the step is fully
        // shown could miss it. False on timeout lets the calling test stop at its own ASSERT.
        if (!StepUntil([] { return TutorialPlayer::Holes().size() == 1 && TutorialPlayer::FingerShown(); }, frames))
        {
            return false;
        }
        StepFrames(2);
        // The hole is looked up again after the two frames, so the click uses its position at that
        // moment.
        Testing::UiDriver(*Runtime).ClickAt(TutorialPlayer::HoleCenter(*TutorialPlayer::Holes().front()));
        return true;
    }

    // Completes the first count levels in list order: 2 takes indices 0 and 1.
    void CompleteLevels(int count)
    {
        auto levelsMeta = Project().Resolve<Meta::ILevelsMeta>();
        auto levels = Project().Resolve<Progress::ILevelsProgress>();
        for (int i = 0; i < count; ++i)
        {
            levels->CompleteLevel(*levelsMeta->Levels().at(static_cast<size_t>(i)));
        }
    }

    // Sums over all talents so the test need not know which one the tutorial upgrades; one upgrade
    // must raise the sum by exactly 1.
    [[nodiscard]] static int TalentLevels()
    {
        int sum = 0;
        for (const auto& talent : Project().Resolve<Progress::ITalentsProgress>()->GetAll())
        {
            sum += talent.Data->Level();
        }
        return sum;
    }
};

TEST_F(MenuTutorialsTests, TheUnitUpgradeTutorialStartsInTheMenuOnceAnUpgradeIsAffordable)
{
    // A new player has no cards: entering the menu starts nothing.
    EXPECT_FALSE(Service()->IsTutorialRunning());
    auto economy = Project().Resolve<Hollin::Economy::EconomyService>();
    auto cards = Hollin::Economy::EconomyServiceExtensions::Collect(
        *economy, std::make_shared<Hollin::Economy::UnitCards>("swordsman-1", 3), "test", nullptr);
    // No frame is stepped between the collect and this check, so the collect must finish at once
    // and the cards are in place before the relaunch.
    ASSERT_TRUE(cards.IsCompleted());

    // With the cards of the first win the next entry into the menu starts it.
    Relaunch();
    ASSERT_TRUE(Service()->IsTutorialRunning());
    auto unit = Project().Resolve<Progress::IUnitsProgress>()->GetUnit("swordsman-1");
    const int levelBefore = unit->Level();
    ASSERT_TRUE(TapTheHole()) << "the units tab";
    ASSERT_TRUE(TapTheHole()) << "the ready unit";
    ASSERT_TRUE(TapTheHole()) << "the popup's upgrade button";
    ASSERT_TRUE(StepUntil([] { return !Service()->IsTutorialRunning(); }, 120));
    EXPECT_EQ(unit->Level(), levelBefore + 1);
    EXPECT_TRUE(Saved()->IsCompleted("HeroUpgrade"));
    // Completion alone would not show an error logged on the way, so the log is checked as well.
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "Tutorial: "));
}

TEST_F(MenuTutorialsTests, TheTalentTutorialWaitsForTheUnitTutorialAndTheTalentsToOpen)
{
    CompleteLevels(2);
    Relaunch();
    EXPECT_FALSE(Service()->IsTutorialRunning()) << "the unit upgrade tutorial comes first";

    // The entry is written straight into the progress without playing the tutorial, so it is the
    // one thing the test changes between the two launches.
    Saved()->CompleteTutorial("HeroUpgrade");
    Relaunch();
    ASSERT_TRUE(Service()->IsTutorialRunning());
    const int before = TalentLevels();
    const int hardBefore = Project().Resolve<Progress::IWallet>()->GetCurrency("hard")->Amount();
    ASSERT_TRUE(TapTheHole()) << "the talents tab";
    ASSERT_TRUE(TapTheHole()) << "the talent upgrade button";
    ASSERT_TRUE(StepUntil([] { return !Service()->IsTutorialRunning(); }, 120));
    EXPECT_EQ(TalentLevels(), before + 1);
    // The price is left open: a drop in hard currency of whatever size shows that the upgrade was
    // paid for.
    EXPECT_LT(Project().Resolve<Progress::IWallet>()->GetCurrency("hard")->Amount(), hardBefore);
    EXPECT_TRUE(Saved()->IsCompleted("TalentUpgrade"));
}

TEST_F(MenuTutorialsTests, TheWinScreenTutorialRunsOnlyWhenRestartedAndCollectsTheReward)
{
    ASSERT_TRUE(StartLevel());
    Publisher()->PublishResult(Core::GameLoop::LevelEndResult::Win);
    // The screen may exist before its button is usable, so the wait also asks for a collect button
    // that is active in the hierarchy.
    ASSERT_TRUE(StepUntil(
        []
        {
            auto screens = Engine::Runtime::Instance().FindObjectsOfType<Ui::InGame::WinScreen>();
            return !screens.empty() && screens.front()->ButtonCollect() != nullptr &&
                   screens.front()->ButtonCollect()->GetGameObject().ActiveInHierarchy();
        },
        300));
    EXPECT_FALSE(Service()->IsTutorialRunning()) << "its trigger never fires";

    // The returned task is not awaited; the run must already be on when the call returns, since no
    // frame passes before the next check.
    Service()->TryRestart("GameOverWin").Forget();
    ASSERT_TRUE(Service()->IsTutorialRunning());
    ASSERT_TRUE(TapTheHole());
    ASSERT_TRUE(StepUntil([] { return !Service()->IsTutorialRunning(); }, 120));
    // The tap in the hole did what the collect button does: the rewards, collected with the win, and back to
    // the menu.
    ASSERT_TRUE(StepUntil(
        []
        {
            auto* active = Engine::SceneManager::Current().ActiveScene();
            return active != nullptr && active->Name() == "MainMenu";
        },
        600));
    EXPECT_TRUE(Saved()->IsCompleted("GameOverWin"));
}
} // namespace
