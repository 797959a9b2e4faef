/*
 * Checks tutorial triggers and conditions without booting the game. The fixture binds a fake state
 * machine, in-memory tutorial progress and fake level progress into a container, and the factory
 * resolved from it builds the objects under test. Trigger tests add a counting handler, arm the
 * trigger, raise state changes, tutorial events or level results by hand, and compare the count.
 * The condition test changes the shared fakes and asks the same condition objects again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/States/GameplayContextInstallState.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "Tutorials/Factories/TutorialComponentsFactory.h"
#include "Tutorials/Service/TutorialInfo.h"
#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyTalent.h"
#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyUnit.h"
#include "Tutorials/Tutorial/Conditions/InStateCondition.h"
#include "Tutorials/Tutorial/Conditions/LevelCompleted.h"
#include "Tutorials/Tutorial/Conditions/OtherTutorialCompleted.h"
#include "Tutorials/Tutorial/Conditions/TalentsUnlocked.h"
#include "Tutorials/Tutorial/Triggers/AnyLevelCompletedTrigger.h"
#include "Tutorials/Tutorial/Triggers/AnyLevelStartedTrigger.h"
#include "Tutorials/Tutorial/Triggers/AnyTutorialCompletedTrigger.h"
#include "Tutorials/Tutorial/Triggers/GameStartedTrigger.h"
#include "Tutorials/Tutorial/Triggers/PopupClosedTrigger.h"
#include "Tutorials/Tutorial/Triggers/StateTrigger.h"
#include "TutorialsTestSupport.h"
#include "engine/DI/Container.h"

namespace
{
using namespace Tutorials::Tutorial;
using Core::GameLoop::LevelEndResult;

struct MenuState : Hollin::StateMachine::IState
{
};
struct LevelState : Hollin::StateMachine::IState
{
};
// Derives from LevelState to show that a match on a class also accepts the classes derived from
// it.
struct TutorialLevelState : LevelState
{
};

// Keeps completed ids in a list in call order; a duplicate id is stored twice, which does not
// change IsCompleted.
class MemoryTutorialsProgress : public Progress::ITutorialsProgress
{
public:
    void CompleteTutorial(std::string_view id) override { Completed.emplace_back(id); }
    void ResetTutorial(std::string_view /*id*/) override {}
    [[nodiscard]] bool IsCompleted(std::string_view id) const override
    {
        return std::find(Completed.begin(), Completed.end(), id) != Completed.end();
    }
    std::vector<std::string> Completed;
};

class TutorialTriggersTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        levels->Levels = {Testing::MakeTestLevel(1, 1), Testing::MakeTestLevel(2, 1)};
        // The fakes are bound as interfaces while the fixture keeps their concrete pointers, so a
        // test can drive the same objects that the container hands out.
        container.Bind<Hollin::StateMachine::IStateMachine>().FromInstance(
            std::static_pointer_cast<Hollin::StateMachine::IStateMachine>(machine));
        container.Bind<Progress::ITutorialsProgress>().FromInstance(
            std::static_pointer_cast<Progress::ITutorialsProgress>(tutorials));
        container.Bind<Progress::ILevelsProgress>().FromInstance(
            std::static_pointer_cast<Progress::ILevelsProgress>(levels));
        container.Bind<Tutorials::Factories::TutorialComponentsFactory>()
            .As<Tutorials::Factories::ITutorialComponentsFactory>();
        factory = container.Resolve<Tutorials::Factories::ITutorialComponentsFactory>();
    }

    // Arms the trigger and counts its firings.
    std::shared_ptr<int> Arm(const std::shared_ptr<ITutorialTrigger>& trigger)
    {
        auto fired = std::make_shared<int>(0);
        // The handler is added before arming, because a trigger such as GameStartedTrigger fires
        // inside SubscribeForEvents. The count is shared with the lambda, so it stays valid as
        // long as either side holds it.
        trigger->Triggered().Add([fired] { ++*fired; });
        trigger->SubscribeForEvents();
        return fired;
    }

    std::shared_ptr<Testing::FakeStateMachine> machine = std::make_shared<Testing::FakeStateMachine>();
    std::shared_ptr<MemoryTutorialsProgress> tutorials = std::make_shared<MemoryTutorialsProgress>();
    std::shared_ptr<Testing::FakeLevelsProgress> levels = std::make_shared<Testing::FakeLevelsProgress>();
    Engine::DI::Container container;
    std::shared_ptr<Tutorials::Factories::ITutorialComponentsFactory> factory;
};

TEST_F(TutorialTriggersTests, StateTriggersFireForTheirClassAndStopWhenDisposed)
{
    auto entering = factory->CreateTrigger<StateEnteringTrigger<LevelState>>();
    auto entered = factory->CreateTrigger<StateEnteredTrigger<LevelState>>();
    int enteringBeforeEnter = 0;
    entering->Triggered().Add([&] { enteringBeforeEnter += machine->Entered().HasSubscribers() ? 1 : 0; });
    auto enteringFired = Arm(entering);
    auto enteredFired = Arm(entered);

    machine->Pass<MenuState>();
    EXPECT_EQ(*enteringFired + *enteredFired, 0);
    machine->Pass<LevelState>();
    // The derived state counts as a LevelState: MenuState adds 0, LevelState 1 and
    // TutorialLevelState 1, so both counts are 2.
    machine->Pass<TutorialLevelState>();
    EXPECT_EQ(*enteringFired, 2);
    EXPECT_EQ(*enteredFired, 2);

    entering->Dispose();
    entered->Dispose();
    machine->Pass<LevelState>();
    EXPECT_EQ(*enteringFired, 2);
    EXPECT_EQ(*enteredFired, 2);
}

// Lets the test raise tutorial events directly: each override gives the view of a public event
// that the test can reach.
class RaisedTutorialEvents : public Tutorials::Service::ITutorialEvents
{
public:
    Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialStarted() override { return Started; }
    Engine::EventView<const Progress::ITutorialStep&> StepStarted() override { return Step; }
    Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialCompleted() override { return Completed; }
    Engine::Event<const Tutorials::Service::ITutorialInfo&> Started;
    Engine::Event<const Progress::ITutorialStep&> Step;
    Engine::Event<const Tutorials::Service::ITutorialInfo&> Completed;
};

TEST_F(TutorialTriggersTests, TutorialCompletedFiresForAnyTutorialUntilDisposed)
{
    auto events = std::make_shared<RaisedTutorialEvents>();
    container.Bind<Tutorials::Service::ITutorialEvents>().FromInstance(
        std::static_pointer_cast<Tutorials::Service::ITutorialEvents>(events));
    auto trigger = factory->CreateTrigger<AnyTutorialCompletedTrigger>();
    auto fired = Arm(trigger);
    // A start must not count. Of the three completions the last comes after Dispose, so the count
    // ends at 2.
    events->Started.Raise(Tutorials::Service::TutorialInfo("HeroUpgrade", 3));
    events->Completed.Raise(Tutorials::Service::TutorialInfo("HeroUpgrade", 3));
    events->Completed.Raise(Tutorials::Service::TutorialInfo("FirstEnter", 1));
    trigger->Dispose();
    events->Completed.Raise(Tutorials::Service::TutorialInfo("FirstEnter", 1));
    EXPECT_EQ(*fired, 2);
}

TEST_F(TutorialTriggersTests, GameStartedFiresAtEachArmingToWhoeverListensAlready)
{
    auto trigger = factory->CreateTrigger<GameStartedTrigger>();
    auto fired = Arm(trigger);
    EXPECT_EQ(*fired, 1);
    // Arming again fires again, so the firing belongs to the call and not to a one-time flag.
    trigger->SubscribeForEvents();
    EXPECT_EQ(*fired, 2);
}

TEST_F(TutorialTriggersTests, LevelWonTriggersShareOneResultListenerPerGameplayContainer)
{
    auto any = factory->CreateTrigger<AnyLevelCompletedTrigger>();
    auto first = factory->CreateTrigger<LevelCompletedTrigger>(1);
    auto anyFired = Arm(any);
    auto firstFired = Arm(first);

    Engine::DI::Container gameplay;
    // Both pointers are null because the test uses the state just as the sender of PreInstall.
    auto install = std::make_shared<Core::States::GameplayContextInstallState>(nullptr, nullptr, *Runtime);
    auto enter = [&]
    {
        // Entering comes first, since it gives the triggers the state whose PreInstall they need;
        // raising PreInstall then hands them the container to bind into.
        machine->RaiseEntering(install);
        install->PreInstall.Raise(gameplay);
    };
    enter();
    // Reused container: the level is entered again.
    enter();
    auto listeners = gameplay.ResolveAll<Core::GameLoop::ILevelEndListener>();
    // Two triggers and two entries into one container must still leave a single listener; a second
    // could count a win twice.
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners.front()->Order(), 99999);

    for (LevelEndResult result :
         {LevelEndResult::Lose, LevelEndResult::Abandon, LevelEndResult::Win, LevelEndResult::Win})
    {
        listeners.front()->OnGameOver(result);
    }
    // Lose and Abandon do not count, the two wins do. The trigger for level 1 stays at 0, with no
    // progress change made in this test.
    EXPECT_EQ(*anyFired, 2);
    EXPECT_EQ(*firstFired, 0);

    // A trigger gone before its container: the bound listener stays harmless.
    any->Dispose();
    any.reset();
    // The container still holds the listener after the trigger is gone, so the call must go
    // through without adding to the count of 2.
    listeners.front()->OnGameOver(LevelEndResult::Win);
    EXPECT_EQ(*anyFired, 2);
}

TEST_F(TutorialTriggersTests, ConditionsAnswerFromTheCurrentState)
{
    auto other = factory->CreateCondition<OtherTutorialCompleted>(std::string("FirstEnter"));
    auto levelOne = factory->CreateCondition<LevelCompleted>(1);
    auto inLevel = factory->CreateCondition<InStateCondition<LevelState>>();
    struct Case
    {
        const char* Name;
        std::function<void()> Change;
        bool Other;
        bool LevelOne;
        bool InLevel;
    };
    // The cases run in order and build on one another: the completed tutorial and the selected
    // level persist, so Other and LevelOne stay true once they turn true, while InLevel goes back
    // to false in the menu.
    const std::vector<Case> cases{
        {"new player", [] {}, false, false, false},
        {"first tutorial done", [&] { tutorials->CompleteTutorial("FirstEnter"); }, true, false, false},
        {"level 2 selected", [&] { levels->Selected = 2; }, true, true, false},
        {"in a level", [&] { machine->Pass<TutorialLevelState>(); }, true, true, true},
        {"back in the menu", [&] { machine->Pass<MenuState>(); }, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_EQ(other->IsPassed(), c.Other);
        EXPECT_EQ(levelOne->IsPassed(), c.LevelOne);
        EXPECT_EQ(inLevel->IsPassed(), c.InLevel);
    }
}
} // namespace
