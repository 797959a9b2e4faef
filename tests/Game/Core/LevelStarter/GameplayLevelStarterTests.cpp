/*
 * Drives level starts through the fixture's Starter, stepping frames until the level runs, and
 * then compares what the start left behind. The traces are the Journal of entered states, the
 * loaded scenes and their containers, the wallet amounts, the saved attempts and the calls noted
 * in Listened. A listener on BeforeStartingLevel can call off a start through the payload, and
 * several tests check what that leaves untouched. The records only grow during a test, so a test
 * that looks at a second start alone has to clear them first.
 */
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Core/States/GameplayContextInstallState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Core/Input/IUserInput.h"
#include "Core/ResultChecker/GameplayResultWriter.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Progress/ILocalWallet.h"
#include "Support/Game/LevelFlowFixture.h"
#include "engine/Core/Runtime.h"

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameplayLevelStarterTests : public Testing::LevelFlowFixture
{
protected:
    // Counts matching scenes instead of looking one up, because a lookup by name would hide a
    // duplicate left by a second load.
    [[nodiscard]] static long ScenesNamed(const std::string& name)
    {
        auto scenes = Engine::SceneManager::Current().LoadedScenes();
        return std::count_if(scenes.begin(), scenes.end(), [&](Engine::Scene* scene) { return scene->Name() == name; });
    }
    // Reads the wallet out of the Gameplay scene's container, so call it only after
    // StepUntilLevelRuns has succeeded.
    [[nodiscard]] int Amount(const std::string& currency) const
    {
        return SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>()->GetCurrency(currency)->Amount();
    }
};

TEST_F(GameplayLevelStarterTests, StartingALevelLoadsAndInstallsBothScenesThenStartsTheLoop)
{
    Starter->StartLevel(Progress->Levels[0], true);
    // An ASSERT, because the checks below dereference containers that exist only once both scenes
    // are installed.
    ASSERT_TRUE(StepUntilLevelRuns());

    // LoadSceneState shows up once per scene. Gameplay has to be loaded and installed before
    // GameplayUI is, since the UI container takes the gameplay container as its parent.
    EXPECT_THAT(Journal,
                ElementsAre("GameplayRootState", "LoadSceneState", "GameplayContextInstallState", "LoadSceneState",
                            "GameplayUIContextInstallState", "GameplayWaitForExitState", "StartGameState"));
    ASSERT_NE(LoadedScene("Gameplay"), nullptr);
    ASSERT_NE(LoadedScene("GameplayUI"), nullptr);
    EXPECT_EQ(Engine::Runtime::Instance().ActiveScene(), LoadedScene("Gameplay"));
    auto gameplay = SceneContainer("Gameplay");
    auto ui = SceneContainer("GameplayUI");
    EXPECT_EQ(ui->Parent(), gameplay.get());
    EXPECT_EQ(gameplay->Resolve<Meta::ILevelConfig>().get(), Progress->Levels[0].get());
    EXPECT_TRUE(gameplay->HasLocalBinding<Hollin::Services::IObjectSpawner>());
    EXPECT_TRUE(gameplay->HasLocalBinding<Core::Input::IUserInput>());
    EXPECT_TRUE(gameplay->HasLocalBinding<Core::GamePauser::IGamePauser>());
    EXPECT_TRUE(gameplay->HasLocalBinding<Core::ResultChecker::GameplayResultWriter>());
    EXPECT_TRUE(gameplay->HasLocalBinding<Core::GameLoop::GameplayLoopController>());
    EXPECT_TRUE(gameplay->HasLocalBinding<Core::GameLoop::IGameplayStageInfo>());
    EXPECT_EQ(Amount("money"), 10);
    EXPECT_EQ(Amount("wood"), 0);
    EXPECT_EQ(Amount("metal"), 0);
    // The number after "start" is the level and the one after "Prepare" is the wave, so listeners
    // hear of the level before its first stage.
    EXPECT_THAT(*Listened, ElementsAre("probe start 1", "probe Prepare 1"));
    // Attempts is keyed by the level's number, which starts at 1, while Levels is indexed from 0.
    // A missing key would read as 0 here and fail the check.
    EXPECT_EQ(Progress->Attempts[1], 1);
    // The loading screen may still be up when the level begins to run, so its end is waited for
    // separately.
    EXPECT_TRUE(StepUntil([this] { return !Loading->IsAnyScreenShown(); }));
}

// One talent value and the whole amount it should add. The same value goes to money, wood and
// metal.
struct TalentCase
{
    float Value;
    int Bonus;
};

class TalentBonusTests : public GameplayLevelStarterTests, public ::testing::WithParamInterface<TalentCase>
{
};

TEST_P(TalentBonusTests, StartAmountsAddTheTalentValuesRoundedHalfToEven)
{
    Talents->Values["start-money"] = GetParam().Value;
    Talents->Values["start-wood"] = GetParam().Value;
    Talents->Values["start-metal"] = GetParam().Value;

    Starter->StartLevel(Progress->Levels[1], false);
    ASSERT_TRUE(StepUntilLevelRuns());

    // The second level starts with 20 money and no wood or metal, so a value of 2.5 gives 22, 2
    // and 2.
    EXPECT_EQ(Amount("money"), 20 + GetParam().Bonus);
    EXPECT_EQ(Amount("wood"), GetParam().Bonus);
    EXPECT_EQ(Amount("metal"), GetParam().Bonus);
}

// The halves tell the rounding rules apart: 2.5 gives 2 where rounding half up would give 3, and
// 3.5 gives 4 where cutting off the fraction would give 3. The value 2.6 shows that other
// fractions go to the nearest whole number.
INSTANTIATE_TEST_SUITE_P(Values, TalentBonusTests,
                         ::testing::Values(TalentCase{2.5f, 2}, TalentCase{3.5f, 4}, TalentCase{-0.5f, 0},
                                           TalentCase{2.6f, 3}, TalentCase{0.0f, 0}));

TEST_F(GameplayLevelStarterTests, TalentMissingFromTheSaveGivesNoBonusAndTheLevelStillStarts)
{
    // Erasing the entry differs from storing 0: the bonus is none either way, but the missing
    // entry is also logged as an error.
    Talents->Values.erase("start-wood");

    Starter->StartLevel(Progress->Levels[0], false);
    ASSERT_TRUE(StepUntilLevelRuns());

    EXPECT_EQ(Amount("wood"), 0);
    EXPECT_EQ(Amount("money"), 10);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Talent start-wood has no value: no talent start-wood"));
}

TEST_F(GameplayLevelStarterTests, CancelledStartChangesNothingButThePayload)
{
    // The listener fetches the payload from the Starter, so the payload must be in place before
    // the event is raised.
    Starter->BeforeStartingLevel.Add([this] { Starter->GetBeforeLevelStartPayload()->Cancel(); });

    Starter->StartLevel(Progress->Levels[1], true);
    // There is no event to wait for when nothing should happen, so 30 frames give a start that
    // wrongly went on time to show itself.
    StepFrames(30);

    EXPECT_EQ(Starter->GetBeforeLevelStartPayload()->LevelConfig(), Progress->Levels[1]);
    EXPECT_THAT(Journal, IsEmpty());
    EXPECT_TRUE(Progress->Attempts.empty());
    EXPECT_FALSE(Loading->IsAnyScreenShown());
}

TEST_F(GameplayLevelStarterTests, ListenerThatCancelsAndStartsItsOwnLevelRunsOnlyItsOwn)
{
    // The inner StartLevel raises the same event again. Without this flag the listener would
    // cancel its own level and call itself without end.
    bool redirected = false;
    Starter->BeforeStartingLevel.Add(
        [&]
        {
            if (!redirected)
            {
                redirected = true;
                Starter->GetBeforeLevelStartPayload()->Cancel();
                Starter->StartLevel(Progress->Levels[1], false);
            }
        });

    Starter->StartLevel(Progress->Levels[0], true);
    ASSERT_TRUE(StepUntilLevelRuns());

    // The payload now belongs to the inner start, yet the outer one must still count as cancelled:
    // only level 2 gets an attempt.
    EXPECT_EQ(Starter->GetBeforeLevelStartPayload()->LevelConfig(), Progress->Levels[1]);
    EXPECT_THAT(Progress->Attempts, ElementsAre(std::pair<const int, int>{2, 1}));
    EXPECT_THAT(*Listened, ElementsAre("probe start 2", "probe Prepare 1"));
}

TEST_F(GameplayLevelStarterTests, SecondStartWhileOneIsUnderWayIsIgnored)
{
    Starter->StartSelectedLevel(true);
    // No frame is stepped between the two calls, so the second arrives before the first has
    // finished loading.
    Starter->StartSelectedLevel(true);
    ASSERT_TRUE(StepUntilLevelRuns());
    // Extra frames after the level runs would bring out a second start that had been queued
    // instead of dropped.
    StepFrames(30);

    EXPECT_EQ(Progress->Attempts[1], 1);
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "GameplayRootState"), 1);
    EXPECT_EQ(ScenesNamed("Gameplay"), 1);
    EXPECT_EQ(ScenesNamed("GameplayUI"), 1);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Warning, "A level start is already under way; this one is ignored"));
}

TEST_F(GameplayLevelStarterTests, StartingFromInsideALevelRebuildsItFromItsFirstWave)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    // Both containers are kept from before the restart, to tell the new one from the old and to
    // ask them later whether they were disposed.
    auto firstGameplay = SceneContainer("Gameplay");
    auto firstUi = SceneContainer("GameplayUI");
    // Moves the loop past its first stage, so that a restart which kept the old progress would not
    // report Prepare of wave 1 again.
    SceneContainer("Gameplay")->Resolve<Core::GameLoop::GameplayLoopController>()->TransitionToNextState();
    Journal.clear();
    Listened->clear();

    Starter->StartSelectedLevel(false);
    // The first level is still running, so StepUntilLevelRuns alone could succeed on it at once.
    // Waiting for a different container makes sure the new level is the one checked.
    ASSERT_TRUE(StepUntil([&] { return SceneContainer("Gameplay") && SceneContainer("Gameplay") != firstGameplay; }));
    ASSERT_TRUE(StepUntilLevelRuns());

    EXPECT_TRUE(firstGameplay->IsDisposed());
    EXPECT_TRUE(firstUi->IsDisposed());
    EXPECT_THAT(Journal,
                ElementsAre("GameplayRootState", "LoadSceneState", "GameplayContextInstallState", "LoadSceneState",
                            "GameplayUIContextInstallState", "GameplayWaitForExitState", "StartGameState"));
    EXPECT_THAT(*Listened, ElementsAre("probe start 1", "probe Prepare 1"));
    // Attempts was not cleared with the journals, so it counts both starts.
    EXPECT_EQ(Progress->Attempts[1], 2);
    EXPECT_EQ(ScenesNamed("Gameplay"), 1);
    EXPECT_EQ(ScenesNamed("GameplayUI"), 1);
}
} // namespace
