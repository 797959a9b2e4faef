/*
 * Runs the state machine with small states that write their steps into a shared journal, then
 * compares the order of creation, events, enters and exits. A root state becomes the current one
 * and ends the recorded sub states, sub states pile up beside it, and plain states leave no
 * record. Failures inside a state are logged by the machine, so the caller's task still succeeds.
 * The journal and a few static members are shared between tests and are reset or set again before
 * use.
 */
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/ISubState.h"
#include "Hollin/StateMachine/StateMachineUtils.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/RuntimeFixture.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/TaskCompletionSource.h"

namespace
{
using namespace Hollin::StateMachine;

// Global because the machine has its states built by a factory, which leaves a test no chance to
// hand them a journal.
std::vector<std::string> journal;

// Builds states by request; names the factory in the journal so overrides can be told apart.
class RecordingFactory : public IStateFactory
{
public:
    explicit RecordingFactory(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::shared_ptr<IState> CreateState(const StateRequest& request) override
    {
        // Keeps what follows the last colon, so "(anonymous namespace)::SubA" becomes "SubA".
        // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        journal.push_back("create " + request.Name.substr(request.Name.rfind(':') + 1) + " by " + _name);
        return request.Creator(*_container);
    }

private:
    std::string _name;
    std::shared_ptr<Engine::DI::Container> _container = std::make_shared<Engine::DI::Container>();
};

struct Root : IRootState<>
{
    Engine::Task<> EnterAsync() override
    {
        journal.push_back("enter Root");
        return Engine::CompletedTask();
    }
};

struct SubA : ISubState<>
{
    // Static because a test does not create the state itself; SetUp clears it so that one test's
    // failure does not carry into the next.
    static inline bool failExit = false;
    Engine::Task<> EnterAsync() override
    {
        journal.push_back("enter SubA");
        return Engine::CompletedTask();
    }
    // Writes one line before the suspension and one after it, which shows whether several exits
    // overlap or run one after another.
    Engine::Task<> ExitAsync() override
    {
        journal.push_back("exit SubA");
        if (failExit)
        {
            // The function is a coroutine, so the exception is stored in its task and appears when
            // that is awaited, not at the call.
            throw std::runtime_error("exit broke");
        }
        co_await Engine::NextFrame();
        journal.push_back("exited SubA");
    }
};

struct SubB : ISubState<int>
{
    Engine::Task<> EnterAsync(int payload) override
    {
        journal.push_back("enter SubB " + std::to_string(payload));
        return Engine::CompletedTask();
    }
    Engine::Task<> ExitAsync() override
    {
        journal.push_back("exit SubB");
        co_await Engine::NextFrame();
        journal.push_back("exited SubB");
    }
};

// Inherits SubA's journal lines, so the journal alone cannot tell the two apart; tests use the
// runtime type name for that.
struct DerivedSubA : SubA
{
};

// Neither a root nor a sub state, for the case in which the machine should keep no trace of it.
struct Plain : IEnterableState<>
{
    Engine::Task<> EnterAsync() override
    {
        journal.push_back("enter Plain");
        return Engine::CompletedTask();
    }
};

struct FailingRoot : IRootState<>
{
    Engine::Task<> EnterAsync() override
    {
        journal.push_back("enter FailingRoot");
        // Suspends before failing, so the error reaches the machine through the awaited task and
        // not during the first call.
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

class NestingRoot;
// The state is made by the factory and has no other way to reach the machine; SetUp points this at
// the current test's one.
SubStateMachine* nestingMachine = nullptr;
class NestingRoot : public IRootState<>
{
public:
    Engine::Task<> EnterAsync() override
    {
        co_await nestingMachine->Enter<SubA>();
        co_await nestingMachine->Enter<SubB>(7);
    }
};

class SubStateMachineTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        journal.clear();
        SubA::failExit = false;
        machine = std::make_shared<SubStateMachine>(std::make_shared<RecordingFactory>("root"));
        nestingMachine = machine.get();
    }

    // Opt-in, because many tests compare the whole journal and would otherwise have to list the
    // event lines as well.
    void Follow()
    {
        machine->Entering().Add([](const std::shared_ptr<IState>& s) { journal.push_back("Entering " + Short(s)); });
        machine->Entered().Add([](const std::shared_ptr<IState>& s) { journal.push_back("Entered " + Short(s)); });
    }

    // Takes the name from the object's runtime type, so a DerivedSubA held as an IState still
    // reads "DerivedSubA".
    static std::string Short(const std::shared_ptr<IState>& state)
    {
        auto name = Engine::DI::RuntimeTypeName(*state);
        return name.substr(name.rfind(':') + 1);
    }

    // Also requires success. Tests of failing states use it too, which checks that the machine
    // logs the error and does not pass it on.
    void Run(Engine::Task<> task)
    {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }

    std::shared_ptr<SubStateMachine> machine;
};

TEST_F(SubStateMachineTests, NestedEnterRaisesEventsInsideOut)
{
    Follow();
    Run(machine->Enter<NestingRoot>());
    // The root awaits both sub states inside its own enter, so its Entered comes last although its
    // Entering came first.
    const std::vector<std::string> expected{"create NestingRoot by root",
                                            "Entering NestingRoot",
                                            "create SubA by root",
                                            "Entering SubA",
                                            "enter SubA",
                                            "Entered SubA",
                                            "create SubB by root",
                                            "Entering SubB",
                                            "enter SubB 7",
                                            "Entered SubB",
                                            "Entered NestingRoot"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(machine->SubStates().size(), 2u);
    EXPECT_EQ(Short(machine->CurrentState()), "NestingRoot");
}

TEST_F(SubStateMachineTests, RootEnterExitsAllSubStatesTogetherBeforeBecomingCurrent)
{
    Run(machine->Enter<SubA>());
    Run(machine->Enter<SubA>());
    Run(machine->Enter<SubB>(1));
    ASSERT_EQ(machine->SubStates().size(), 3u) << "the same type twice is recorded twice";
    EXPECT_EQ(machine->CurrentState(), nullptr) << "sub states are never current";
    journal.clear();

    // Sampled while Entering is raised. It equals the final current state, so the new root is
    // already current when subscribers hear of it.
    std::shared_ptr<IState> currentAtEntering;
    machine->Entering().Add([&](const std::shared_ptr<IState>&) { currentAtEntering = machine->CurrentState(); });
    Run(machine->Enter<Root>());

    // All three "exit" lines come before the first "exited", so the exits are started together and
    // then awaited. The root's enter waits for the last of them.
    const std::vector<std::string> expected{"create Root by root", "exit SubA",   "exit SubA",   "exit SubB",
                                            "exited SubA",         "exited SubA", "exited SubB", "enter Root"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(machine->SubStates().empty());
    EXPECT_EQ(currentAtEntering, machine->CurrentState());
}

TEST_F(SubStateMachineTests, PlainStatesAreNeitherCurrentNorRecorded)
{
    Run(machine->Enter<Root>());
    auto root = machine->CurrentState();
    Run(machine->Enter<Plain>());
    EXPECT_EQ(machine->CurrentState(), root);
    EXPECT_TRUE(machine->SubStates().empty());

    Run(machine->Enter<Root>());
    // The old root is still held by the local pointer, so its address cannot be reused and the
    // comparison really tells two objects apart.
    EXPECT_NE(machine->CurrentState(), root) << "re-entering the root type makes a new object current";
}

TEST_F(SubStateMachineTests, FailedEnterIsLoggedAndTheCallerContinues)
{
    Follow();
    bool continued = false;
    // The pointers are parameters because a coroutine copies its parameters into its frame, while
    // captures stay in the lambda object.
    auto caller = [](SubStateMachine* m, bool* flag) -> Engine::Task<>
    {
        co_await m->Enter<FailingRoot>();
        *flag = true;
    };
    Run(caller(machine.get(), &continued));
    EXPECT_TRUE(continued);
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error, "Failed To EnterState: (anonymous namespace)::FailingRoot. \nboom"));
    // The root becomes current before its enter runs, and the failure does not undo that.
    EXPECT_EQ(Short(machine->CurrentState()), "FailingRoot") << "a root whose enter failed stays current";
    EXPECT_EQ(journal.back(), "enter FailingRoot") << "Entered is not raised for it";
}

TEST_F(SubStateMachineTests, ThrowingEnteringSubscriberAbortsTheEnter)
{
    // Entering is raised before the state's own enter, so an exception from a subscriber is
    // handled like a failed enter and the state never starts.
    machine->Entering().Add([](const std::shared_ptr<IState>&) { throw std::runtime_error("observer"); });
    Run(machine->Enter<Plain>());
    EXPECT_TRUE(journal.size() == 1u) << "only the creation ran";
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error, "Failed To EnterState: (anonymous namespace)::Plain. \nobserver"));
}

TEST_F(SubStateMachineTests, FailedExitIsLoggedAndTheMachineStillMovesOn)
{
    Run(machine->Enter<SubA>());
    Run(machine->Enter<SubB>(2));
    SubA::failExit = true;
    Run(machine->Enter<Root>());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "exit broke"));
    EXPECT_EQ(Short(machine->CurrentState()), "Root");
    EXPECT_TRUE(machine->SubStates().empty());

    // The failed state is not exited again by the next root enter.
    journal.clear();
    // The records are cleared even though one exit failed, so this enter finds nothing left to
    // end.
    Run(machine->Enter<Root>());
    EXPECT_EQ(journal, (std::vector<std::string>{"create Root by root", "enter Root"}));
}

TEST_F(SubStateMachineTests, FactoryInForceAtCreationBuildsTheState)
{
    auto scene = std::make_shared<RecordingFactory>("scene");
    machine->OverrideStateFactory(scene);
    Run(machine->Enter<Root>());
    Run(machine->Enter<SubA>());
    machine->ResetOverrides();
    Run(machine->Enter<Plain>());
    // Each enter writes a "create" line and an "enter" line, so the creations stand at 0, 2 and 4.
    EXPECT_EQ(journal[0], "create Root by scene");
    EXPECT_EQ(journal[2], "create SubA by scene");
    EXPECT_EQ(journal[4], "create Plain by root");
}

// A sub state whose exit resets the override, as the gameplay wait-for-exit state does.
struct ResettingSub : ISubState<>
{
    // Set by the test before the state is entered, since its exit uses the pointer without a
    // check.
    static inline IStateFactoryOverride* target = nullptr;
    Engine::Task<> EnterAsync() override { return Engine::CompletedTask(); }
    Engine::Task<> ExitAsync() override
    {
        target->ResetOverrides();
        return Engine::CompletedTask();
    }
};

TEST_F(SubStateMachineTests, OverrideResetDuringExitsAppliesFromTheNextEnter)
{
    ResettingSub::target = machine.get();
    machine->OverrideStateFactory(std::make_shared<RecordingFactory>("scene"));
    Run(machine->Enter<ResettingSub>());
    journal.clear();
    Run(machine->Enter<Root>());
    Run(machine->Enter<Root>());
    // The state is created before the old sub states exit, so the reset during those exits comes
    // too late for this root. ResettingSub writes no lines, which puts the second creation at
    // index 2.
    EXPECT_EQ(journal[0], "create Root by scene");
    EXPECT_EQ(journal[2], "create Root by root");
}

TEST_F(SubStateMachineTests, ExitTakesTheFirstMatchingSubStateIncludingDerivedTypes)
{
    Run(machine->Enter<SubB>(3));
    Run(machine->Enter<DerivedSubA>());
    Run(machine->Enter<SubA>());
    journal.clear();
    // The task is not run yet: the call itself already removes the record and starts the exit.
    // "exited SubA" is missing because it needs another frame.
    auto exit = machine->Exit<SubA>();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit SubA"}));
    ASSERT_EQ(machine->SubStates().size(), 2u);
    // The records were SubB, DerivedSubA, SubA. Taking the middle one leaves SubB at 0 and SubA at
    // 1.
    EXPECT_EQ(Short(machine->SubStates()[1]), "SubA") << "the derived one, recorded first, was taken";
    Run(exit);
}

// A sub state whose exit reads its own members after it has been suspended.
struct HeldSub : ISubState<>
{
    std::string Name = "held";
    Engine::Task<> EnterAsync() override { return Engine::CompletedTask(); }
    Engine::Task<> ExitAsync() override
    {
        co_await Engine::NextFrame();
        // Reads a member after the suspension, so the state must still be alive when the exit
        // resumes.
        journal.push_back("exited " + Name);
    }
};

TEST_F(SubStateMachineTests, AStateOutlivesItsOwnExit)
{
    // Taken by Exit<T>: nothing else records it while its exit runs.
    Run(machine->Enter<HeldSub>());
    journal.clear();
    Run(machine->Exit<HeldSub>());
    EXPECT_EQ(journal, (std::vector<std::string>{"exited held"}));

    // Two root enters interleaved: the first one's clearing of the records must not free the state the second is
    // still exiting.
    Run(machine->Enter<HeldSub>());
    journal.clear();
    auto first = machine->Enter<Root>();
    // The first enter is suspended in the exit and has not cleared the records, so this one finds
    // the same state and exits it again.
    auto second = machine->Enter<Root>();
    Run(std::move(first));
    Run(std::move(second));
    // After the frame the first enter finishes its exit, clears the records and enters its root;
    // then the second resumes in the same state.
    EXPECT_EQ(journal, (std::vector<std::string>{"create Root by root", "create Root by root", "exited held",
                                                 "enter Root", "exited held", "enter Root"}));
    EXPECT_TRUE(machine->SubStates().empty());
}

TEST_F(SubStateMachineTests, ExitOfAnUnrecordedTypeLogsAndNamesTheRoot)
{
    // No root has been entered, so the message says "none" where the root's name would stand.
    Run(machine->Exit<SubA>());
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error, "State (anonymous namespace)::SubA not found in none Sub States"));
    Run(machine->Enter<Root>());
    Run(machine->Exit<SubA>());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error,
                              "State (anonymous namespace)::SubA not found in (anonymous namespace)::Root Sub States"));
}

TEST_F(SubStateMachineTests, UtilsRunAdditionalStatesForTheExactTypeOnly)
{
    auto utils = std::make_unique<StateMachineUtils>(machine);
    utils->RegisterAdditionalState<SubA, Plain>();
    // A DerivedSubA is a SubA, yet the registration does not apply to it: the lookup goes by the
    // exact type.
    Run(machine->Enter<DerivedSubA>());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Plain"), 0);
    Run(machine->Enter<SubA>());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Plain"), 1);
}
} // namespace
