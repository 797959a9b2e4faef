/*
 * Drives GameplayLoopController through whole levels and checks the exact order of what its
 * publisher announces. One recording listener takes the start, stage and end roles, and its OnCall
 * hook adds the publisher's stage number and the count of completed levels to each line. Because
 * these are read during the call, the log shows what a listener can already see at that moment.
 * The progress is a fake that records completions.
 */
#include "Core/GameLoop/GameplayLoopController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/RecordingLevelListeners.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"

namespace
{
using Core::GameLoop::GameplayLoopController;
using Core::GameLoop::GameplayStage;
using Core::GameLoop::GameplayStatePublisher;
using Core::GameLoop::ILevelEndListener;
using Core::GameLoop::ILevelStartListener;
using Core::GameLoop::IStageStartListener;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ListenerLog;

class GameplayLoopControllerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        _listener = std::make_shared<Testing::RecordingLevelListener>("l", 0, Log_);
        // The listener appends its line before it calls the hook, so back() is the line being
        // reported. The hook reads _publisher through this when it runs, which is why it can be
        // set before the publisher exists.
        _listener->OnCall = [this](const std::string& line)
        {
            Log_->back() = line + " #" + std::to_string(_publisher->StageNumber());
            if (line.find(" end ") != std::string::npos)
            {
                Log_->back() += " completed " + std::to_string(_progress->CompletedCalls.size());
            }
        };
        _publisher =
            std::make_shared<GameplayStatePublisher>(std::vector<std::shared_ptr<ILevelStartListener>>{_listener},
                                                     std::vector<std::shared_ptr<ILevelEndListener>>{_listener},
                                                     std::vector<std::shared_ptr<IStageStartListener>>{_listener});
        _loop = std::make_shared<GameplayLoopController>(_publisher, _progress);
    }

    std::shared_ptr<ListenerLog> Log_ = std::make_shared<ListenerLog>();
    std::shared_ptr<Testing::FakeLevelsProgress> _progress = std::make_shared<Testing::FakeLevelsProgress>();
    std::shared_ptr<Testing::RecordingLevelListener> _listener;
    std::shared_ptr<GameplayStatePublisher> _publisher;
    std::shared_ptr<GameplayLoopController> _loop;
};

TEST_F(GameplayLoopControllerTests, ThreeWavesWalkPrepareAndActionOfEachThenWinAfterTheLevelIsCompleted)
{
    _loop->StartGameplay(Testing::MakeTestLevel(7, 3));
    EXPECT_THAT(*Log_, ElementsAre("l start 7 #0", "l Prepare 1 #1"));
    // Three waves make six stages. StartGameplay has already published the first, so five
    // transitions publish the rest and the sixth wins. "completed 1" on the end line shows that
    // the level was recorded before the end listeners were called.
    for (int i = 0; i < 6; ++i)
    {
        _loop->TransitionToNextState();
    }

    EXPECT_THAT(*Log_, ElementsAre("l start 7 #0", "l Prepare 1 #1", "l Action 1 #2", "l Prepare 2 #3", "l Action 2 #4",
                                   "l Prepare 3 #5", "l Action 3 #6", "l end 1 #6 completed 1"));
    EXPECT_THAT(_progress->CompletedCalls, ElementsAre(7));
    EXPECT_EQ(_publisher->CurrentStage(), GameplayStage::Action);
}

TEST_F(GameplayLoopControllerTests, EveryTransitionAfterTheWinCompletesAndWinsAgain)
{
    _loop->StartGameplay(Testing::MakeTestLevel(2, 1));
    // One wave has two stages: the first transition publishes Action and the other three each
    // complete the level and publish a win. The stage number stays at 2, since a result doesn't
    // count as a stage.
    for (int i = 0; i < 4; ++i)
    {
        _loop->TransitionToNextState();
    }

    EXPECT_THAT(*Log_, ElementsAre("l start 2 #0", "l Prepare 1 #1", "l Action 1 #2", "l end 1 #2 completed 1",
                                   "l end 1 #2 completed 2", "l end 1 #2 completed 3"));
}

TEST_F(GameplayLoopControllerTests, LevelWithoutWavesIsWonAtOnce)
{
    // With no stage to publish, StartGameplay itself completes the level and publishes the win,
    // without any transition.
    _loop->StartGameplay(Testing::MakeTestLevel(3, 0));

    EXPECT_THAT(*Log_, ElementsAre("l start 3 #0", "l end 1 #0 completed 1"));
    EXPECT_EQ(_publisher->StageNumber(), 0);
}

TEST_F(GameplayLoopControllerTests, TransitionFromInsideAStagePublicationNestsAndTheOuterFinishes)
{
    auto late = std::make_shared<Testing::RecordingLevelListener>("late", 1, Log_);
    // The cast picks the Register overload, as the listener implements several interfaces.
    // Registered for stages alone, "late" gets no start line.
    _publisher->Register(std::static_pointer_cast<IStageStartListener>(late));
    bool moved = false;
    // Replacing the hook from SetUp leaves the lines without their number suffix, so they can be
    // compared as they are.
    _listener->OnCall = [&](const std::string& line)
    {
        if (line == "l Prepare 1" && !moved)
        {
            moved = true;
            _loop->TransitionToNextState();
        }
    };

    _loop->StartGameplay(Testing::MakeTestLevel(1, 2));

    // The inner Action publication reaches both listeners before the outer one gets to "late",
    // which therefore hears Action 1 before Prepare 1.
    EXPECT_THAT(*Log_, ElementsAre("l start 1", "l Prepare 1", "l Action 1", "late Action 1", "late Prepare 1"));
}

TEST_F(GameplayLoopControllerTests, MovingOnBeforeTheStartIsRefused)
{
    // The refusal comes before anything is published, so the log stays empty.
    EXPECT_THROW(_loop->TransitionToNextState(), std::logic_error);
    EXPECT_THAT(*Log_, IsEmpty());
}
} // namespace
