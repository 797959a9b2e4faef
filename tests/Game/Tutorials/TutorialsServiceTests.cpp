/*
 * Drives the tutorials service with in-memory progress, scripted triggers and conditions, and a
 * tutorial whose end the test decides. AddRecord fills records, MakeService builds the factory and
 * service over them, and Init arms the triggers. Raising events.Happened then passes through each
 * armed EventTrigger into the service, which may start a FakeTutorial that waits on its Finish
 * source. The service's own events are written to journal, so a test can compare the exact order
 * of starts, steps and completions. No frames are stepped: setting Finish resumes the waiting run
 * at once.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Progress/TutorialStep.h"
#include "Support/RuntimeFixture.h"
#include "Tutorials/Factories/TutorialsFactory.h"
#include "Tutorials/Service/TutorialData.h"
#include "Tutorials/Service/TutorialDatas.h"
#include "Tutorials/Service/TutorialsService.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Async/TaskCompletionSource.h"

namespace
{
using Tutorials::Service::TutorialsService;

// Keeps completed ids in a set, so storing the same tutorial twice leaves one entry and resetting
// an unknown id does nothing.
class MemoryTutorialsProgress : public Progress::ITutorialsProgress
{
public:
    void CompleteTutorial(std::string_view id) override { Completed.insert(std::string(id)); }
    void ResetTutorial(std::string_view id) override { Completed.erase(std::string(id)); }
    [[nodiscard]] bool IsCompleted(std::string_view id) const override { return Completed.count(std::string(id)) > 0; }
    std::set<std::string> Completed;
};

// A game event that the triggers of the tests listen to.
struct GameEvents
{
    Engine::Event<> Happened;
    // Trigger names in the order they were subscribed, which is how the tests see the arming
    // order.
    std::vector<std::string> Arming;
};

// Relays the shared game event to its own Triggered event while subscribed. It can also fire from
// inside SubscribeForEvents, to cover a run that starts during arming.
class EventTrigger : public Tutorials::Tutorial::ITutorialTrigger
{
public:
    EventTrigger(GameEvents& events, std::string name, bool fireOnSubscribe)
        : _events(events), _name(std::move(name)), _fireOnSubscribe(fireOnSubscribe)
    {
    }
    Engine::EventView<> Triggered() override { return _triggered; }
    void SubscribeForEvents() override
    {
        // Logged before the possible raise below, so a trigger that starts a run while being armed
        // still appears in Arming ahead of whatever follows.
        _events.Arming.push_back(_name);
        // The listener captures this, so Dispose has to remove it through the kept token before
        // the trigger is destroyed.
        _token = _events.Happened.Add([this] { _triggered.Raise(); });
        if (_fireOnSubscribe)
        {
            // Comes last, when _token is already set, so a Dispose called from inside this raise
            // finds the listener to remove.
            _triggered.Raise();
        }
    }
    void Dispose() override { _events.Happened.Remove(_token); }

private:
    GameEvents& _events;
    std::string _name;
    bool _fireOnSubscribe;
    Engine::Event<> _triggered;
    Engine::EventToken _token;
};

class FlagCondition : public Tutorials::Tutorial::ITutorialCondition
{
public:
    // Holds a reference, not a copy: a test can flip the flag after Init and the next IsPassed
    // sees it. The bool must outlive the condition.
    explicit FlagCondition(const bool& flag) : _flag(flag) {}
    [[nodiscard]] bool IsPassed() const override { return _flag; }

private:
    const bool& _flag;
};

// How a scripted run ends.
enum class Ending
{
    Finish,
    Skip,
    Throw,
};

// A tutorial whose run plays two steps and then waits until the test ends it.
class FakeTutorial : public Tutorials::Tutorial::ITutorial
{
public:
    Engine::EventView<> MarkedCompleted() override { return _marked; }
    Engine::EventView<> Ended() override { return _ended; }
    const std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialTrigger>>& Triggers() const override
    {
        return TriggerList;
    }
    const std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialCondition>>& Conditions() const override
    {
        return ConditionList;
    }
    // Reports steps 1 and 2 before the first suspension, so both are in the journal as soon as the
    // run has been started. The id is taken by value and therefore lives in the coroutine for as
    // long as it waits.
    Engine::Task<> RunAsync(std::string tutorialId, StepStartedCallback onStepStarted) override
    {
        ++Runs;
        for (int number : {1, 2})
        {
            onStepStarted(Progress::TutorialStep(tutorialId, number));
        }
        // Cancellation is turned into a flag so that a skipped run leaves by the same path as a
        // finished one, raising Ended without throwing.
        bool cancelled = false;
        try
        {
            Engine::Task<> wait = Finish.GetTask();
            co_await wait;
        }
        catch (const Engine::OperationCanceledException&)
        {
            cancelled = true;
        }
        if (!cancelled && ThrowAtEnd)
        {
            // Leaves the coroutine before Ended is raised, so the service learns of this ending
            // only through the failed task.
            throw std::runtime_error("overlay missing");
        }
        _ended.Raise();
    }
    void Cancel() override { Finish.TrySetCanceled(); }
    void Mark() { _marked.Raise(); }

    std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialTrigger>> TriggerList;
    std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialCondition>> ConditionList;
    Engine::TaskCompletionSource<> Finish;
    bool ThrowAtEnd = false;
    int Runs = 0;

private:
    Engine::Event<> _marked;
    Engine::Event<> _ended;
};

class TutorialsServiceTests : public Testing::RuntimeFixture
{
protected:
    // A record whose tutorial listens to the game event (or fires when armed) and passes while its flag is set.
    void AddRecord(const std::string& id, int number, bool fireOnSubscribe = false)
    {
        conditions[id] = true;
        records.push_back(std::make_shared<Tutorials::Service::TutorialData>(
            id, number,
            [this, id, fireOnSubscribe](Engine::DI::Container&) -> std::shared_ptr<void>
            {
                // A new tutorial is made on each call and kept in made, so the length of made[id]
                // tells how often the record was instantiated.
                auto tutorial = std::make_shared<FakeTutorial>();
                tutorial->TriggerList.push_back(std::make_shared<EventTrigger>(events, id, fireOnSubscribe));
                // References to std::map values stay valid when other keys are inserted, so adding
                // more records does not break this condition.
                tutorial->ConditionList.push_back(std::make_shared<FlagCondition>(conditions[id]));
                made[id].push_back(tutorial);
                // Converted to the interface pointer before it becomes shared_ptr<void>. A void
                // pointer must be cast back to the type it came from, so a reader that expects
                // ITutorial needs exactly this conversion.
                return std::shared_ptr<Tutorials::Tutorial::ITutorial>(tutorial);
            }));
    }

    // Attaches the journal listeners before the caller runs Init, because a trigger may start a
    // tutorial inside Init. The returned reference is valid until the next MakeService or
    // TearDown.
    TutorialsService& MakeService()
    {
        factory = std::make_shared<Tutorials::Factories::TutorialsFactory>(container, records);
        service = std::make_unique<TutorialsService>(progress, factory);
        service->TutorialStarted().Add([this](const Tutorials::Service::ITutorialInfo& info)
                                       { journal.push_back("started " + info.TutorialId()); });
        service->StepStarted().Add([this](const Progress::ITutorialStep& step)
                                   { journal.push_back("step " + std::to_string(step.Number())); });
        service->TutorialCompleted().Add(
            [this](const Tutorials::Service::ITutorialInfo& info)
            {
                // The suffixes capture the state at the moment of the event: "completed Guide #3
                // stored" means the service was already idle and the completion already saved.
                journal.push_back("completed " + info.TutorialId() + " #" + std::to_string(info.Number()) +
                                  (service->IsTutorialRunning() ? " while running" : "") +
                                  (progress->IsCompleted(info.TutorialId()) ? " stored" : ""));
            });
        return *service;
    }

    // Needs a tutorial already made for this id, since back() on an empty list is undefined.
    [[nodiscard]] FakeTutorial& Latest(const std::string& id) { return *made[id].back(); }

    void TearDown() override
    {
        // Runs left waiting would keep themselves alive.
        for (auto& [id, list] : made)
        {
            for (auto& tutorial : list)
            {
                // The Try form is needed because many of these runs have already been finished or
                // cancelled by their test.
                tutorial->Finish.TrySetResult();
            }
        }
        service.reset();
        RuntimeFixture::TearDown();
    }

    // Declared ahead of made and service, and so destroyed after them: triggers refer to events
    // and conditions refer to the flags in the map below.
    GameEvents events;
    std::map<std::string, bool> conditions;
    std::map<std::string, std::vector<std::shared_ptr<FakeTutorial>>> made;
    Tutorials::Service::TutorialRecords records;
    std::shared_ptr<MemoryTutorialsProgress> progress = std::make_shared<MemoryTutorialsProgress>();
    Engine::DI::Container container;
    std::shared_ptr<Tutorials::Factories::TutorialsFactory> factory;
    std::unique_ptr<TutorialsService> service;
    std::vector<std::string> journal;
};

// Arming runs from the last record to the first, skipping the completed "Done" and the class-less
// "Unwritten". "First" fires while being armed, so its start and steps are journaled before Init
// returns.
TEST_F(TutorialsServiceTests, InitArmsLastFirstSoTheFirstLaunchTutorialStartsInsideIt)
{
    AddRecord("First", 1, true);
    AddRecord("Second", 2);
    AddRecord("Done", 3);
    AddRecord("Fourth", 4);
    records.push_back(Tutorials::Service::TutorialData::WithoutClass("Unwritten", 5));
    progress->Completed.insert("Done");

    auto& tutorials = MakeService();
    tutorials.Init();
    EXPECT_EQ(events.Arming, (std::vector<std::string>{"Fourth", "Second", "First"}));
    EXPECT_TRUE(tutorials.IsTutorialRunning());
    // Uses count rather than made["Done"], which would insert an entry. Zero shows that a
    // completed record is not even instantiated.
    EXPECT_EQ(made.count("Done"), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"started First", "step 1", "step 2"}));
    Latest("First").Finish.SetResult();
    EXPECT_FALSE(tutorials.IsTutorialRunning());
}

TEST_F(TutorialsServiceTests, TheGameRegistryHoldsItsFourTutorialClassesInOrder)
{
    const auto& datas = Tutorials::Service::TutorialDatas::Datas();
    // An assert, not an expect: the loop indexes ids by the size of datas and would run past its
    // four entries if the registry grew.
    ASSERT_EQ(datas.size(), 4u);
    const char* ids[] = {"FirstEnter", "GameOverWin", "HeroUpgrade", "TalentUpgrade"};
    for (size_t i = 0; i < datas.size(); ++i)
    {
        EXPECT_EQ(datas[i]->Id(), ids[i]);
        EXPECT_EQ(datas[i]->Number(), static_cast<int>(i) + 1);
        EXPECT_TRUE(datas[i]->Type()) << ids[i];
    }
}

// Builds its record by hand because AddRecord gives a tutorial just one trigger. ConditionList
// stays empty, so nothing holds the run back when "at once" fires.
TEST_F(TutorialsServiceTests, ATriggerThatStartsTheRunWhileArmedLeavesTheLaterTriggersUnarmed)
{
    conditions["Two"] = true;
    records.push_back(std::make_shared<Tutorials::Service::TutorialData>(
        "Two", 1,
        [this](Engine::DI::Container&) -> std::shared_ptr<void>
        {
            auto tutorial = std::make_shared<FakeTutorial>();
            tutorial->TriggerList.push_back(std::make_shared<EventTrigger>(events, "at once", true));
            tutorial->TriggerList.push_back(std::make_shared<EventTrigger>(events, "later", false));
            made["Two"].push_back(tutorial);
            return std::shared_ptr<Tutorials::Tutorial::ITutorial>(tutorial);
        }));
    auto& tutorials = MakeService();
    tutorials.Init();
    EXPECT_TRUE(tutorials.IsTutorialRunning());
    EXPECT_EQ(events.Arming, (std::vector<std::string>{"at once"}));
    EXPECT_FALSE(events.Happened.HasSubscribers()) << "no trigger of the running tutorial still listens";
    Latest("Two").Finish.SetResult();
}

// One raise reaches both armed triggers. "Late" was armed first and wins; "Early" is refused but
// stays subscribed, so a raise after "Late" has finished starts it.
TEST_F(TutorialsServiceTests, RunsOneAtATimeAndADroppedRequestAsksAgainLater)
{
    AddRecord("Early", 1);
    AddRecord("Late", 2);
    auto& tutorials = MakeService();
    tutorials.Init();

    // The later record is asked first; the other's request meets a running service and is dropped.
    events.Happened.Raise();
    EXPECT_EQ(journal.front(), "started Late");
    EXPECT_EQ(Latest("Early").Runs, 0);
    events.Happened.Raise();
    EXPECT_EQ(Latest("Early").Runs, 0);
    EXPECT_EQ(Latest("Late").Runs, 1);

    Latest("Late").Finish.SetResult();
    events.Happened.Raise();
    EXPECT_EQ(Latest("Early").Runs, 1);
    Latest("Early").Finish.SetResult();
    // Both ran once, and neither is offered again.
    events.Happened.Raise();
    EXPECT_FALSE(tutorials.IsTutorialRunning());
    // Still one instance after the last raise, so the completed tutorial was not created again.
    EXPECT_EQ(made["Late"].size(), 1u);
}

TEST_F(TutorialsServiceTests, ATriggerFiringWhileConditionsFailLeavesTheTutorialArmed)
{
    AddRecord("Gated", 1);
    auto& tutorials = MakeService();
    tutorials.Init();
    // Changed only after Init, which shows that the condition is asked when the trigger fires and
    // that a refusal does not disarm it.
    conditions["Gated"] = false;
    events.Happened.Raise();
    EXPECT_FALSE(tutorials.IsTutorialRunning());
    conditions["Gated"] = true;
    events.Happened.Raise();
    EXPECT_TRUE(tutorials.IsTutorialRunning());
    Latest("Gated").Finish.SetResult();
}

TEST_F(TutorialsServiceTests, EveryEndingStoresTheCompletionBeforeTutorialCompleted)
{
    // Three endings share one fixture, so each round clears the shared state by hand. Progress
    // matters most: a stored "Guide" would be skipped by the next Init.
    for (Ending ending : {Ending::Finish, Ending::Skip, Ending::Throw})
    {
        SCOPED_TRACE(static_cast<int>(ending));
        records.clear();
        made.clear();
        journal.clear();
        progress->Completed.clear();
        AddRecord("Guide", 3, true);
        auto& tutorials = MakeService();
        tutorials.Init();
        auto& tutorial = Latest("Guide");
        switch (ending)
        {
        case Ending::Finish:
            tutorial.Finish.SetResult();
            break;
        case Ending::Skip:
            tutorials.SkipCurrent();
            break;
        case Ending::Throw:
            // Must be set before Finish, since SetResult resumes the run immediately and the flag
            // is read right after the wait.
            tutorial.ThrowAtEnd = true;
            tutorial.Finish.SetResult();
            EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Tutorial: Guide Run Exception: overlay missing"));
            break;
        }
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"started Guide", "step 1", "step 2", "completed Guide #3 stored"}));
        EXPECT_FALSE(tutorials.IsTutorialRunning());
        // Called with nothing running, to check that a late skip is tolerated.
        tutorials.SkipCurrent();
    }
}

TEST_F(TutorialsServiceTests, AMarkedCompletionIsStoredAtOnce)
{
    AddRecord("Guide", 1, true);
    MakeService().Init();
    // Raises MarkedCompleted while the run still waits on Finish, so progress is saved although
    // the tutorial has not ended.
    Latest("Guide").Mark();
    EXPECT_TRUE(progress->IsCompleted("Guide"));
    EXPECT_TRUE(service->IsTutorialRunning());
    Latest("Guide").Finish.SetResult();
}

TEST_F(TutorialsServiceTests, RestartAndRegisterRefuseWhatTheyCannotDo)
{
    AddRecord("Menu", 1);
    AddRecord("Talents", 2);
    auto& tutorials = MakeService();
    tutorials.Init();

    tutorials.TryRegister("Menu");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Tutorial Menu is already registered"));

    // A restart disarms the registered listener, and stays disarmed when its conditions fail.
    conditions["Talents"] = false;
    // The task is dropped because the refusal is read from the log, which lists the failed
    // conditions by runtime type name.
    tutorials.TryRestart("Talents").Forget();
    std::string failing = Engine::DI::RuntimeTypeName(*Latest("Talents").ConditionList.front());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Tutorial Conditions not met: \n" + failing + "\n"));
    conditions["Talents"] = true;
    events.Happened.Raise();
    // "Talents" was armed first and would have won this raise, as "Late" does above. "Menu"
    // starting instead proves that the refused restart removed its listener.
    EXPECT_EQ(journal.front(), "started Menu");

    tutorials.TryRestart("Talents").Forget();
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Other Tutorial Running"));
    Latest("Menu").Finish.SetResult();

    tutorials.TryRegister("Menu");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Tutorial Menu is completed"));

    // A completed tutorial runs again on a restart and is stored again.
    auto restart = tutorials.TryRestart("Menu");
    // TryRegister refused the stored "Menu" just before, while a restart runs it regardless of the
    // saved completion.
    EXPECT_TRUE(tutorials.IsTutorialRunning());
    Latest("Menu").Finish.SetResult();
    EXPECT_TRUE(restart.IsCompleted());
    EXPECT_EQ(journal.back(), "completed Menu #1 stored");
}
} // namespace
