/*
 * Runs a scripted tutorial through the base class and compares the complete journal of what
 * happened with the expected one. Each case supplies the steps, an optional failure in setup and
 * an optional moment to skip. The tutorial's overrides, the step callback and the end event all
 * write into the same journal, so the order between them is checked as well. The container
 * supplies what the tutorial needs, with fakes for the scene loader and the tutorial metadata.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Services/EngineServicesInstaller.h"
#include "Support/RuntimeFixture.h"
#include "Tutorials/Factories/TutorialComponentsFactory.h"
#include "Tutorials/Tutorial/Tutorials/Base/BaseTutorial.h"
#include "TutorialsTestSupport.h"
#include "engine/DI/Container.h"

namespace
{
using Tutorials::Tutorial::BaseTutorial;

// What a scripted step does.
enum class StepKind
{
    Done,
    AwaitSkippable,   // waits on a completion source of the run
    AwaitUnskippable, // waits on something that ignores the skip
    Throw,
};

struct Script
{
    std::vector<StepKind> Steps;
    bool SetupThrows = false;
};

// A tutorial that plays a script and writes what happens into a journal.
class ScriptedTutorial : public BaseTutorial
{
public:
    Script Plan;
    // Not owned. It must be set before RunAsync, since Setup writes through it at once, and the
    // list must outlive the run.
    std::vector<std::string>* Journal = nullptr;
    // Completed by the test itself and not tied to the run's cancellation, which is what makes a
    // step waiting on it deaf to a skip.
    Engine::TaskCompletionSource<> Release;
    std::shared_ptr<Tutorials::Tutorial::TutorialUiLoader> Loader;

    using BaseTutorial::CancellationToken;

protected:
    std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialTrigger>>
    CreateTriggers(Tutorials::Factories::ITutorialComponentsFactory& /*factory*/) override
    {
        return {};
    }
    std::vector<std::shared_ptr<Tutorials::Tutorial::ITutorialCondition>>
    CreateConditions(Tutorials::Factories::ITutorialComponentsFactory& /*factory*/) override
    {
        return {};
    }
    Engine::Task<> Setup() override
    {
        Journal->push_back("setup");
        if (Plan.SetupThrows)
        {
            // The co_await below makes this function a coroutine, so the exception goes to the
            // returned task instead of leaving the call directly.
            throw std::runtime_error("no level");
        }
        co_await Engine::NextFrame();
    }
    std::vector<Step> GetSteps() override
    {
        std::vector<Step> steps;
        for (StepKind kind : Plan.Steps)
        {
            // The kind is captured by value because the loop variable is gone by the time a step
            // runs. The metadata is passed on by value too, so that RunStep's coroutine keeps its
            // own copy across its waits.
            steps.push_back([this, kind](Meta::TutorialStepMeta meta) { return RunStep(kind, std::move(meta)); });
        }
        return steps;
    }
    void OnBeforeExiting() override { Journal->push_back("before exiting"); }
    void OnExitingCanceledTutorial() override { Journal->push_back("exiting cancelled"); }

private:
    Engine::Task<> RunStep(StepKind kind, Meta::TutorialStepMeta meta)
    {
        Journal->push_back("play " + meta.Message());
        switch (kind)
        {
        case StepKind::Done:
            co_await Engine::NextFrame();
            break;
        case StepKind::AwaitSkippable:
        {
            // A source obtained from the base class is tied to the current run, so cancelling the
            // tutorial ends this wait. Nothing here completes it otherwise.
            auto source = CreateCompletionSource();
            co_await source.GetTask();
            break;
        }
        case StepKind::AwaitUnskippable:
        {
            Engine::Task<> released = Release.GetTask();
            co_await released;
            break;
        }
        case StepKind::Throw:
            throw std::runtime_error("boom");
        }
    }
};

// One scenario: the script to play, when to skip, and the exact journal and logged error to
// expect.
struct RunCase
{
    const char* Name;
    Script Plan;
    // Skip once the journal has this many entries (0: never).
    size_t SkipAfter;
    std::vector<std::string> Journal;
    const char* Error;
};

class BaseTutorialTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<RunCase>
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the next line already dereferences Runtime.
        RuntimeFixture::SetUp();
        Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(container);
        container.Bind<Hollin::SceneLoading::LoadingScreen>().FromInstance(screen);
        container.Bind<Meta::ITutorialsMeta>().FromInstance(std::make_shared<Testing::FakeTutorialsMeta>());
        container.Bind<Tutorials::Tutorial::TutorialUiLoader>().FromInstance(uiLoader);
        container.Bind<Tutorials::Factories::TutorialComponentsFactory>()
            .As<Tutorials::Factories::ITutorialComponentsFactory>();
    }

    // The order of these three matters: the screen is built from the loader, and the UI loader
    // from both.
    std::shared_ptr<Testing::FakeSceneLoader> loader = Testing::MakeTutorialSceneLoader();
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> screen =
        std::make_shared<Hollin::SceneLoading::LoadingScreen>(loader);
    std::shared_ptr<Tutorials::Tutorial::TutorialUiLoader> uiLoader =
        std::make_shared<Tutorials::Tutorial::TutorialUiLoader>(loader, screen);
    Engine::DI::Container container;
};

TEST_P(BaseTutorialTests, RunsStepsInOrderAndAlwaysEndsNormally)
{
    const RunCase& run = GetParam();
    std::vector<std::string> journal;
    auto tutorial = container.Instantiate<ScriptedTutorial>();
    tutorial->Plan = run.Plan;
    tutorial->Journal = &journal;
    // Records whether the unload had been requested at the moment the end event fired. Runs that
    // got past setup say "not asked" here, yet the check after the run finds it pending, so the
    // request comes after the event. Only a failed setup has it asked before.
    tutorial->Ended().Add(
        [&]
        { journal.push_back(std::string("ended, unload ") + (uiLoader->IsUnloadPending() ? "asked" : "not asked")); });

    auto task = tutorial->RunAsync("Intro", [&](const Progress::ITutorialStep& step)
                                   { journal.push_back("step " + std::to_string(step.Number())); });
    bool skipped = false;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // Evaluated between frames, so the skip lands while a step is waiting. With SkipAfter
            // 5 the journal holds setup and two pairs of "step" and "play", which means step 2 has
            // begun.
            if (!skipped && run.SkipAfter > 0 && journal.size() >= run.SkipAfter)
            {
                skipped = true;
                // Cancel has to come before the release. The step that ignores the skip then
                // resumes in a run that is already cancelled, and the next step must not start.
                tutorial->Cancel();
                tutorial->Release.TrySetResult();
            }
            return task.IsCompleted();
        },
        200));
    task.Result();
    EXPECT_EQ(journal, run.Journal);
    EXPECT_TRUE(uiLoader->IsUnloadPending());
    // Once the run is over, its token must no longer be one that can be cancelled.
    EXPECT_FALSE(tutorial->CancellationToken().CanBeCancelled());
    if (run.Error[0] != '\0')
    {
        // The failure is expected in the log because the run itself ends normally. The text names
        // the tutorial and the step, counted from 1, or the setup.
        EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, run.Error));
    }
}

// A skip leaves out the remaining steps but still goes through "before exiting" and the end event,
// with "exiting cancelled" last. A throwing step also drops the steps after it, but counts as an
// ordinary exit, so there is no "exiting cancelled". When setup throws, no step starts and "before
// exiting" is left out as well; only the end event follows.
INSTANTIATE_TEST_SUITE_P(
    Runs, BaseTutorialTests,
    ::testing::Values(RunCase{"AllSteps",
                              {{StepKind::Done, StepKind::Done}},
                              0,
                              {"setup", "step 1", "play Intro 1", "step 2", "play Intro 2", "before exiting",
                               "ended, unload not asked"},
                              ""},
                      RunCase{"NoSteps", {{}}, 0, {"setup", "before exiting", "ended, unload not asked"}, ""},
                      RunCase{"SkipInsideASkippableWait",
                              {{StepKind::Done, StepKind::AwaitSkippable, StepKind::Done}},
                              5,
                              {"setup", "step 1", "play Intro 1", "step 2", "play Intro 2", "before exiting",
                               "ended, unload not asked", "exiting cancelled"},
                              ""},
                      RunCase{"SkipWhileAStepIgnoresIt",
                              {{StepKind::AwaitUnskippable, StepKind::Done}},
                              3,
                              {"setup", "step 1", "play Intro 1", "before exiting", "ended, unload not asked",
                               "exiting cancelled"},
                              ""},
                      RunCase{"FailingStep",
                              {{StepKind::Done, StepKind::Throw, StepKind::Done}},
                              0,
                              {"setup", "step 1", "play Intro 1", "step 2", "play Intro 2", "before exiting",
                               "ended, unload not asked"},
                              "Tutorial: Intro Step: 2 Exception: boom"},
                      RunCase{"FailingSetup",
                              {{StepKind::Done}, true},
                              0,
                              {"setup", "ended, unload asked"},
                              "Tutorial: Intro Setup Exception: no level"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });
} // namespace
