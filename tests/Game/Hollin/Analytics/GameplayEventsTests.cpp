// The level's analytics: joined through the state machine, driven by the level bus of a running level.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/LevelEndResult.h"
#include "Core/States/StartGameState.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/ComboUpgradeAnalyticsExtensions.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataPatchState.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEventsBinder.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"

namespace
{
using namespace Hollin::Analytics;
using Core::GameLoop::LevelEndResult;

// Level progress whose attempt counts a test sets by hand through Attempts, so the mission_attempt
// a start event reports can be predicted.
class StatsLevelsProgress : public Testing::FakeLevelsProgress
{
public:
    class Stats : public Progress::ILevelStats
    {
    public:
        [[nodiscard]] const std::string& Id() const override { return _id; }
        [[nodiscard]] int Attempts() const override { return Count; }
        int Count = 0;

    private:
        std::string _id = "level";
    };

    [[nodiscard]] const Progress::ILevelStats& GetLevelStats(const Meta::ILevelConfig& config) override
    {
        // Looked up by the level's number, not by its place in Levels. One _stats object serves
        // every call, so a reference from an earlier call shows the count of the latest level
        // asked for.
        _stats.Count = Attempts[config.Base().Number()];
        return _stats;
    }

private:
    Stats _stats;
};

// Records every event that reaches each channel's providers.
class RecordingChannelProvider : public IAnalyticsProvider
{
public:
    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _hook; }
    Engine::Task<> Init(AnalyticsService&, bool) override { return Engine::CompletedTask(); }
    // Keeps the pointer rather than a snapshot, so a test sees the event's data as it stands when
    // it looks, including values added after the event was logged.
    void LogEvent(const EventDataPtr& eventData) override { Events.push_back(eventData); }

    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : Events)
        {
            names.push_back(e->EventName());
        }
        return names;
    }

    std::vector<EventDataPtr> Events;

private:
    EventHook _hook;
};

// Puts a recorder behind a real CompositeAnalyticsProvider for each channel, so events pass
// through the composite's own code before a test reads them from QuarloSent or AppMetricaSent.
class FakeAnalyticsService : public IAnalyticsService
{
public:
    FakeAnalyticsService()
    {
        // The recorders come from their member initialisers, which run before this body, so they
        // already exist when the composites take them.
        _quarlo =
            std::make_shared<CompositeAnalyticsProvider>(std::vector<std::shared_ptr<IAnalyticsProvider>>{QuarloSent});
        _appMetrica = std::make_shared<CompositeAnalyticsProvider>(
            std::vector<std::shared_ptr<IAnalyticsProvider>>{AppMetricaSent});
    }

    [[nodiscard]] IAnalyticsProvider& Quarlo() override { return *_quarlo; }
    [[nodiscard]] IAnalyticsProvider& AppMetrica() override { return *_appMetrica; }
    // Passes events straight on, as the real channels do once started.
    void InitProvidersAndSendCachedEvents() override {}
    // Has to run before a test expects events in the recorders. The tasks are dropped because the
    // recorders' Init hands back a completed one.
    void Start(AnalyticsService& service)
    {
        (void)_quarlo->Init(service, false);
        (void)_appMetrica->Init(service, false);
    }

    std::shared_ptr<RecordingChannelProvider> QuarloSent = std::make_shared<RecordingChannelProvider>();
    std::shared_ptr<RecordingChannelProvider> AppMetricaSent = std::make_shared<RecordingChannelProvider>();

private:
    std::shared_ptr<CompositeAnalyticsProvider> _quarlo;
    std::shared_ptr<CompositeAnalyticsProvider> _appMetrica;
};

class FakeTutorials : public Tutorials::Service::ITutorialsService
{
public:
    void Init() override {}
    Engine::Task<> TryRestart(std::string /*tutorialId*/) override { return Engine::CompletedTask(); }
    void TryRegister(std::string /*tutorialId*/) override {}
    // Running ends up as the is_tutorial text of mission_started: "True" or "False".
    [[nodiscard]] bool IsTutorialRunning() const override { return Running; }
    bool Running = false;
};

// Runs levels with the real binder and senders but with fake analytics, tutorials and progress. A
// test sets up the fakes, calls RunLevel, then reads what each channel recorded.
class GameplayEventsTests : public Testing::LevelFlowFixture
{
protected:
    std::shared_ptr<Progress::ILevelsProgress> LevelsProgress() override { return StatsProgress; }

    void SetUp() override
    {
        // Filled before the base set-up, so the levels are there for anything it builds from them.
        // Level number 5 sits at index 1, so an event that reported the index instead of the
        // number would show up.
        StatsProgress->Levels = {Testing::MakeTestLevel(1, 2, 10), Testing::MakeTestLevel(5, 3, 20)};
        LevelFlowFixture::SetUp();
        auto& project = Engine::DI::Container::Project();
        // The existing bindings make way for the fakes before the binder is created and before any
        // level starts, so whatever resolves these services later gets the fakes.
        project.Unbind<IAnalyticsService>();
        project.Unbind<Tutorials::Service::ITutorialsService>();
        project.Bind<FakeAnalyticsService>().As<IAnalyticsService>().FromInstance(Analytics);
        project.Bind<FakeTutorials>().As<Tutorials::Service::ITutorialsService>().FromInstance(TutorialsService);
        auto& serviceObject = Engine::GameObject::Create("AnalyticsService", *Scene);
        Analytics->Start(serviceObject.AddComponent<AnalyticsService>());
        // Created before any level starts, because it acts on the state machine's entering event
        // and would miss a start that had already happened.
        Binder = project.Instantiate<GameplayEventsBinder>();
    }

    void TearDown() override
    {
        // Released first, while the runtime that the base class tears down is still there.
        Binder.reset();
        LevelFlowFixture::TearDown();
    }

    // Takes an index into Levels, not a level number: RunLevel(1) starts level 5. A failed
    // assertion in here leaves this helper only; the calling test carries on.
    void RunLevel(int index)
    {
        Starter->StartLevel(StatsProgress->Levels[index], false);
        ASSERT_TRUE(StepUntilLevelRuns());
    }

    // Returns a copy of the additional data. The event must have some, since the pointer is
    // dereferenced unchecked.
    [[nodiscard]] static AnalyticsData Data(const EventDataPtr& e) { return *e->AdditionalData(); }

    std::shared_ptr<StatsLevelsProgress> StatsProgress = std::make_shared<StatsLevelsProgress>();
    std::shared_ptr<FakeAnalyticsService> Analytics = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<FakeTutorials> TutorialsService = std::make_shared<FakeTutorials>();
    std::shared_ptr<GameplayEventsBinder> Binder;
};

// Plays level number 5 from its start into its second stage and compares the exact text of the
// events. No attempt was recorded before, so mission_attempt is 0 + 1 = "1".
TEST_F(GameplayEventsTests, ALevelStartSendsTheMissionStartThenLevelStartAndEveryStageALevelStep)
{
    // Set before the level starts, because mission_started is sent during the start and takes
    // is_tutorial from it.
    TutorialsService->Running = true;
    RunLevel(1);
    auto& quarlo = Analytics->QuarloSent->Events;
    // An ASSERT, since the next check indexes the list and must not run on an empty one.
    ASSERT_EQ(Analytics->QuarloSent->Names(), (std::vector<std::string>{"mission_started"}));
    EXPECT_EQ(
        quarlo[0]->ToDictionary()->dump(),
        R"({"is_tutorial":"True","mission_id":"5","mission_name":"main_5","mission_type":"main","mission_attempt":"1"})");
    const auto& app = Analytics->AppMetricaSent->Events;
    ASSERT_EQ(Analytics->AppMetricaSent->Names(), (std::vector<std::string>{"level_start", "level_step"}));
    EXPECT_EQ(Data(app[0]).dump(), R"({"level":"5"})");
    // The step's level text joins the level number and the stage, counted from 1: level 5 in its
    // first stage gives 5_1.
    EXPECT_EQ(Data(app[1]).dump(), R"({"level":"5_1"})");

    auto loop = SceneContainer("Gameplay")->Resolve<Core::GameLoop::GameplayLoopController>();
    // Moves on to the second stage. The reference app still points at the live list, so back()
    // below is the step this call has just sent.
    loop->TransitionToNextState();
    EXPECT_EQ(Data(app.back()).dump(), R"({"level":"5_2"})");
}

// The stored count covers earlier attempts and the event adds the one now starting: Attempts[1] =
// 1 gives "2". The key 1 is the level's number, while RunLevel(0) picks the same level by index.
TEST_F(GameplayEventsTests, TheMissionAttemptIsTheLevelsAttemptCountWithTheStartingOne)
{
    StatsProgress->Attempts[1] = 1;
    RunLevel(0);
    const auto& quarlo = Analytics->QuarloSent->Events;
    ASSERT_EQ(Analytics->QuarloSent->Names(), (std::vector<std::string>{"mission_started"}));
    EXPECT_EQ(quarlo[0]->ToDictionary()->at("mission_attempt"), "2");
    EXPECT_EQ(quarlo[0]->ToDictionary()->at("is_tutorial"), "False");
}

// One way a level can end and what each channel should then send. Label becomes part of the test's
// name, so it must be unique and made of letters and digits. AppMetricaData is compared as text,
// so key order counts too.
struct EndCase
{
    std::string Label;
    LevelEndResult Result;
    std::string MissionEvent;
    std::string AppMetricaEvent;
    std::string AppMetricaData;
};

class GameplayEndEventsTests : public GameplayEventsTests, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(GameplayEndEventsTests, EachResultSendsItsMissionEventThenTheLevelEnd)
{
    RunLevel(0);
    // Moves the start 2.4 seconds back, which rounds to the time_spent of 2 in every case. Up to
    // about a tenth of a second more may pass before the result would become 3. The helper lives
    // in the level scene's container, so the level must be running first.
    SceneContainer("Gameplay")->Resolve<GameplayAdditionalDataHelper>()->StartTime =
        static_cast<float>(Engine::Time::TimeSinceStart()) - 2.4f;
    // Drops the events of the level's start, so that front() below is the first event sent because
    // of the result.
    Analytics->QuarloSent->Events.clear();
    Analytics->AppMetricaSent->Events.clear();
    Publisher()->PublishResult(GetParam().Result);

    ASSERT_FALSE(Analytics->QuarloSent->Events.empty());
    const auto& mission = Analytics->QuarloSent->Events.front();
    EXPECT_EQ(mission->EventName(), GetParam().MissionEvent);
    EXPECT_EQ(Data(mission).at("mission_data").at("mission_id"), "1") << "stamped while the level runs";
    ASSERT_FALSE(Analytics->AppMetricaSent->Events.empty());
    const auto& end = Analytics->AppMetricaSent->Events.front();
    EXPECT_EQ(end->EventName(), GetParam().AppMetricaEvent);
    EXPECT_EQ(Data(end).dump(), GetParam().AppMetricaData);
    // Checks both directions: Incomplete must log this error, and the other results must not.
    // Incomplete still sends its events despite the error.
    EXPECT_EQ(Log->Contains(Engine::LogLevel::Error, "Failed to Build Event Data For Result: Incomplete"),
              GetParam().Result == LevelEndResult::Incomplete);
}

// Lose and Restart share mission_failed, while Abandon has a mission event of its own. On the
// other channel all but Win are level_fail and differ by reason; Win carries no reason.
INSTANTIATE_TEST_SUITE_P(Results, GameplayEndEventsTests,
                         ::testing::Values(EndCase{"Win", LevelEndResult::Win, "mission_completed", "level_completed",
                                                   R"({"level":"1","time_spent":2})"},
                                           EndCase{"Lose", LevelEndResult::Lose, "mission_failed", "level_fail",
                                                   R"({"level":"1","reason":"Lose","time_spent":2})"},
                                           EndCase{"Abandon", LevelEndResult::Abandon, "mission_abandoned",
                                                   "level_fail", R"({"level":"1","reason":"Abandon","time_spent":2})"},
                                           EndCase{"Restart", LevelEndResult::Restart, "mission_failed", "level_fail",
                                                   R"({"level":"1","reason":"Restart","time_spent":2})"},
                                           EndCase{"Incomplete", LevelEndResult::Incomplete, "Game_Incomplete",
                                                   "level_fail",
                                                   R"({"level":"1","reason":"Incomplete","time_spent":2})"}),
                         [](const auto& info) { return info.param.Label; });

TEST_F(GameplayEventsTests, EventsOnThePublisherChannelCarryTheMissionDataWithTheirOwnValuesKept)
{
    RunLevel(0);
    // Brings a mission_id of its own but none of the other mission values, so one event shows both
    // what is kept and what is filled in.
    auto own = std::make_shared<AnalyticsData>(AnalyticsData::parse(R"({"mission_data":{"mission_id":"mine"}})"));
    Analytics->Quarlo().LogEvent(std::make_shared<CustomEventData>("shop", own));
    // The stamping writes into the caller's own object: "mine" stays, and type, name and score are
    // added beside it. Data reused for a second event would therefore already hold these values.
    EXPECT_EQ(own->dump(),
              R"({"mission_data":{"mission_id":"mine","mission_type":"main","mission_name":"main_1","score":0.0}})");
    Analytics->AppMetrica().LogEvent(std::make_shared<CustomEventData>("other"));
    EXPECT_FALSE(Data(Analytics->AppMetricaSent->Events.back()).contains("mission_data"))
        << "only the publisher channel is stamped";
}

// Tests the helper without a level; the runtime is needed for the engine's clock.
class GameplayAdditionalDataTests : public Testing::RuntimeFixture
{
};

TEST_F(GameplayAdditionalDataTests, TimeSpentRoundsHalfToEvenAndCombosJoin)
{
    GameplayAdditionalDataHelper helper(nullptr);
    const float now = static_cast<float>(Engine::Time::TimeSinceStart());
    // Halves go to the even neighbour: 0.5 to 0, 2.5 to 2, 3.5 to 4, while 1.6 goes to the
    // nearest, 2. An exact half needs TimeSpent to read the same clock value as now, so no frame
    // may be stepped in between.
    for (const auto& [elapsed, expected] :
         std::vector<std::pair<float, int>>{{0.5f, 0}, {2.5f, 2}, {3.5f, 4}, {1.6f, 2}})
    {
        helper.StartTime = now - elapsed;
        EXPECT_EQ(helper.TimeSpent(), expected) << elapsed;
    }
    auto extra = std::make_shared<AnalyticsData>(AnalyticsData{{"mission_id", "x"}});
    // Extra data with a mission_id is refused here, unlike the stamping of logged events, which
    // keeps the caller's value.
    EXPECT_THROW((void)helper.BuildAdditionalData(extra), std::invalid_argument);
    // Each upgrade becomes {name:number} in list order with nothing between them; an empty list
    // gives an empty text.
    EXPECT_EQ(ComboUpgradeAnalyticsExtensions::GetDataArray({{"a", 1}, {"b", 2}}), "{a:1}{b:2}");
    EXPECT_EQ(ComboUpgradeAnalyticsExtensions::GetDataArray({}), "");
}

// Records the states it is asked to enter, without entering them.
class RequestRecordingMachine : public Hollin::StateMachine::IStateMachine
{
public:
    [[nodiscard]] StateEventView Entering() override { return EnteringEvent; }
    [[nodiscard]] StateEventView Entered() override { return EnteredEvent; }
    [[nodiscard]] std::shared_ptr<Hollin::StateMachine::IState> CurrentState() const override { return nullptr; }
    // Public so that a test can raise it directly, in place of a real transition.
    StateEvent EnteringEvent;
    StateEvent EnteredEvent;
    std::vector<std::string> Requested;

protected:
    Engine::Task<> EnterState(Hollin::StateMachine::StateRequest request, EnterAction) override
    {
        // Only the name is kept; the enter action is ignored and neither event is raised, so a
        // request cannot set off further ones.
        Requested.push_back(request.Name);
        co_return;
    }
};

// Adds nothing to the start state, so its class is the one thing that sets it apart.
struct DerivedStartState : Core::States::StartGameState
{
    DerivedStartState() : StartGameState(nullptr, nullptr) {}
};

// Only a start state of the start state's own class patches the level's data; a class derived from it is another
// state.
TEST(GameplayEventsBinderTests, TheEnteringStatesOwnClassDecides)
{
    auto machine = std::make_shared<RequestRecordingMachine>();
    GameplayEventsBinder binder(machine, nullptr);
    // Raised before the real start state, while Requested is still empty, so a request made for
    // the derived class could not go unnoticed.
    machine->EnteringEvent.Raise(std::make_shared<DerivedStartState>());
    EXPECT_TRUE(machine->Requested.empty());
    machine->EnteringEvent.Raise(std::make_shared<Core::States::StartGameState>(nullptr, nullptr));
    // Exactly one request, named by the patch state's type name.
    EXPECT_EQ(machine->Requested, (std::vector<std::string>{Engine::DI::TypeName<GameplayAdditionalDataPatchState>()}));
}
} // namespace
