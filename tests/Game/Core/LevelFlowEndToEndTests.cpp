/*
 * Plays a level from the start request to the menu and on into the next level, with the real loop,
 * publisher and level progress. The progress writes to in-memory stores that keep the text of each
 * save, so the test can compare whole files. Listeners of several kinds share one log, which
 * proves the call order across the run. It ends by leaving the level and checking that the scenes,
 * their container and the sub states are gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Hollin/StateMachine/IRootState.h"
#include "Meta/LevelsMeta.h"
#include "Progress/LevelsProgress.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Support/Game/MemoryRepository.h"
#include "Support/Game/MemoryStorage.h"
#include "Support/Game/TestLevels.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Ctor.h"

namespace
{
using Core::GameLoop::GameplayLoopController;
using ::testing::ElementsAre;
using Testing::RecordingLevelListener;
using Testing::RecordingLevelListenerComponent;

// Where the player goes after a level until the menu exists: a root state that does nothing.
class MenuStandInRootState : public Hollin::StateMachine::IRootState<>
{
public:
    using Inject = Engine::DI::Ctor<>;
    Engine::Task<> EnterAsync() override { return Engine::CompletedTask(); }
};

// A level played headless through the loop's own transitions, over the real level progress whose stores record
// the text of every save.
class LevelFlowEndToEndTests : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        // The progress is built before the base SetUp, so that LevelsProgress() has something to
        // return if the fixture asks for it there. Without this order it would hand out a null
        // pointer.
        auto table = std::make_shared<Meta::LevelsMeta>();
        table->SetLevels({Testing::MakeTestLevel(1, 2, 10), Testing::MakeTestLevel(2, 3, 20)});
        _levels = std::make_shared<Progress::LevelsProgress>(table, _completed, _stats, _selection);
        LevelFlowFixture::SetUp();
    }

    std::shared_ptr<Progress::ILevelsProgress> LevelsProgress() override { return _levels; }

    std::shared_ptr<Testing::MemoryRepository<Progress::CompletedLevel>> _completed =
        std::make_shared<Testing::MemoryRepository<Progress::CompletedLevel>>();
    std::shared_ptr<Testing::MemoryRepository<Progress::LevelStats>> _stats =
        std::make_shared<Testing::MemoryRepository<Progress::LevelStats>>();
    std::shared_ptr<Testing::MemoryStorage<Progress::UserLevelSelection>> _selection =
        std::make_shared<Testing::MemoryStorage<Progress::UserLevelSelection>>();
    std::shared_ptr<Progress::LevelsProgress> _levels;
};

TEST_F(LevelFlowEndToEndTests, LevelPlayedThroughItsStagesIsWonSavedAndLeft)
{
    std::vector<std::string> completions;
    _levels->LevelCompleted().Add([&] { completions.push_back("completed"); });
    Starter->StartSelectedLevel(true);
    ASSERT_TRUE(StepUntilLevelRuns());

    // Listeners of every kind join from the next publication on: a scene component (also registered, so it is
    // found twice), one registered with the publisher, and the injected probe; ties keep scene, injected,
    // registered.
    auto& sceneProbe = Engine::GameObject::Create("SceneProbe", *LoadedScene("Gameplay"))
                           .AddComponent<RecordingLevelListenerComponent>();
    sceneProbe.Setup("scene", 0, Listened);
    // The inactive object must still be called, which the "scene" lines in the log confirm.
    sceneProbe.GetGameObject().SetActive(false);
    auto publisher = Publisher();
    auto registered = std::make_shared<RecordingLevelListener>("registered", 0, Listened);
    publisher->Register(std::static_pointer_cast<Core::GameLoop::IStageStartListener>(registered));
    publisher->Register(std::static_pointer_cast<Core::GameLoop::ILevelEndListener>(registered));
    // Shares ownership with the component's existing owner and points at the same object, so the
    // publisher can recognise it as the listener it finds in the scene.
    publisher->Register(std::static_pointer_cast<Core::GameLoop::ILevelEndListener>(
        std::shared_ptr<RecordingLevelListenerComponent>(sceneProbe.weak_from_this().lock(), &sceneProbe)));
    auto early = std::make_shared<RecordingLevelListener>("early", -5, Listened);
    publisher->Register(std::static_pointer_cast<Core::GameLoop::ILevelEndListener>(early));
    bool completedBeforeWin = false;
    // With order -5 this is the first end listener to run. If the level already counts as
    // completed here, it does so for the later ones too.
    early->OnCall = [&](const std::string&) { completedBeforeWin = _levels->IsCompleted(*Progress->Levels[0]); };

    auto loop = SceneContainer("Gameplay")->Resolve<GameplayLoopController>();
    // Level 1 has two waves, so four stages. Starting it published Prepare 1; three transitions
    // publish the others and the fourth wins.
    for (int i = 0; i < 4; ++i)
    {
        loop->TransitionToNextState();
        StepFrames(2);
    }

    // The first two lines come from the start, before the other listeners joined, so the probe is
    // alone there. "early" listens to the end only and has no stage lines.
    EXPECT_THAT(*Listened, ElementsAre("probe start 1", "probe Prepare 1",                           //
                                       "scene Action 1", "probe Action 1", "registered Action 1",    //
                                       "scene Prepare 2", "probe Prepare 2", "registered Prepare 2", //
                                       "scene Action 2", "probe Action 2", "registered Action 2",    //
                                       "early end 1", "scene end 1", "probe end 1", "registered end 1"));
    EXPECT_TRUE(completedBeforeWin);
    // The run raises the event twice although each listener hears a single end. The completed and
    // selection stores are likewise written twice with the same text, the statistics once.
    EXPECT_THAT(completions, ElementsAre("completed", "completed"));
    EXPECT_EQ(publisher->StageNumber(), 4);

    // The texts are compared character by character, so indentation and key names matter as well
    // as values. Winning level 1 moves the selection to 2.
    const std::string completedFile = "{\n  \"Data\": [\n    {\n      \"number\": 1\n    }\n  ]\n}";
    const std::string selectionFile = "{\n  \"Data\": {\n    \"selected_level\": 2\n  }\n}";
    const std::string statsFile =
        "{\n  \"Data\": [\n    {\n      \"id\": \"level_1\",\n      \"attempts\": 1\n    }\n  ]\n}";
    EXPECT_THAT(_completed->Saves, ElementsAre(completedFile, completedFile));
    EXPECT_THAT(_selection->Saves, ElementsAre(selectionFile, selectionFile));
    EXPECT_THAT(_stats->Saves, ElementsAre(statsFile));

    // Leaving the level unloads both scenes and gives state creation back to the project container.
    auto gameplay = SceneContainer("Gameplay");
    auto leave = Machine->Enter<MenuStandInRootState>();
    // Leaving takes frames to finish, so the test steps the runtime until the task is done before
    // it looks at the scenes.
    ASSERT_TRUE(StepUntil([&] { return leave.IsCompleted(); }));
    EXPECT_EQ(LoadedScene("Gameplay"), nullptr);
    EXPECT_EQ(LoadedScene("GameplayUI"), nullptr);
    // The pointer was taken before leaving, as the container can't be looked up through its scene
    // once that is unloaded.
    EXPECT_TRUE(gameplay->IsDisposed());
    EXPECT_TRUE(Machine->SubStates().empty());

    // The play button now starts the next level from its first wave.
    Listened->clear();
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    // Level 2 follows from the saved selection. Only the probe is heard: the scene listener went
    // with its scene, and the registrations don't carry over to the new level.
    EXPECT_THAT(*Listened, ElementsAre("probe start 2", "probe Prepare 1"));
}
} // namespace
