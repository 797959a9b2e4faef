/*
 * Checks that GameplayResultWriter turns the end of a level into a completed call on the progress
 * store, and only for a win. The writer learns the level in OnGameStart and OnGameOver brings just
 * the result, so the start has to come first. The binding test makes sure both calls reach the
 * same object, and a last test covers SimpleEndListener, which runs a callback at a given order.
 */
#include "Core/ResultChecker/GameplayResultWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/ResultChecker/SimpleEndListener.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/TestLevels.h"
#include "engine/DI/Container.h"

namespace
{
using Core::GameLoop::LevelEndResult;
using Core::ResultChecker::GameplayResultWriter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A result and the level numbers that should be reported as completed after it.
struct ResultCase
{
    LevelEndResult Result;
    std::vector<int> Completed;
};

class GameplayResultWriterTests : public ::testing::TestWithParam<ResultCase>
{
};

TEST_P(GameplayResultWriterTests, OnlyAWinCompletesTheLevelThatStarted)
{
    auto progress = std::make_shared<Testing::FakeLevelsProgress>();
    GameplayResultWriter writer(progress);
    // Level 6 with 2 waves: the number 6 is what a win must hand on, and it differs from the wave
    // count so the two can't be mixed up.
    writer.OnGameStart(Testing::MakeTestLevel(6, 2));

    writer.OnGameOver(GetParam().Result);

    EXPECT_EQ(progress->CompletedCalls, GetParam().Completed);
}

INSTANTIATE_TEST_SUITE_P(Results, GameplayResultWriterTests,
                         ::testing::Values(ResultCase{LevelEndResult::Win, {6}}, ResultCase{LevelEndResult::Lose, {}},
                                           ResultCase{LevelEndResult::Abandon, {}},
                                           ResultCase{LevelEndResult::Restart, {}},
                                           ResultCase{LevelEndResult::Incomplete, {}}));

TEST(GameplayResultWriterBindingTests, BoundAsBothListenerInterfacesAndItselfOnOneInstance)
{
    Engine::DI::Container container(nullptr, "Gameplay");
    container.Bind<Progress::ILevelsProgress>().FromInstance(std::make_shared<Testing::FakeLevelsProgress>());
    container.BindInterfacesAndSelfTo<GameplayResultWriter>();

    auto self = container.Resolve<GameplayResultWriter>();
    auto starts = container.ResolveAll<Core::GameLoop::ILevelStartListener>();
    auto ends = container.ResolveAll<Core::GameLoop::ILevelEndListener>();

    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // Pointers to two interfaces of one object may hold different addresses, so both are cast back
    // to the class before they are compared. Two instances would split the state, and the one
    // hearing the end would know no level.
    EXPECT_EQ(dynamic_cast<GameplayResultWriter*>(starts[0].get()), self.get());
    EXPECT_EQ(dynamic_cast<GameplayResultWriter*>(ends[0].get()), self.get());
    EXPECT_EQ(self->Order(), 0);
}

TEST(GameplayResultWriterBindingTests, WinBeforeAnyStartCompletesNothing)
{
    auto progress = std::make_shared<Testing::FakeLevelsProgress>();
    GameplayResultWriter writer(progress);

    // No level has been remembered yet, so even a win has nothing to report.
    writer.OnGameOver(LevelEndResult::Win);

    EXPECT_THAT(progress->CompletedCalls, IsEmpty());
}

TEST(SimpleEndListenerTests, CallsBackOnEveryResultAtItsGivenOrder)
{
    int calls = 0;
    Core::ResultChecker::SimpleEndListener listener(99999, [&] { ++calls; });
    for (auto result : {LevelEndResult::Win, LevelEndResult::Lose, LevelEndResult::Restart})
    {
        listener.OnGameOver(result);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(listener.Order(), 99999);
}
} // namespace
