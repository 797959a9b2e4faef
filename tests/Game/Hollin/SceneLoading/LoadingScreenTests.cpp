/*
 * Exercises LoadingScreen through its full cycle of showing, hiding and unloading, with a
 * FakeSceneLoader supplying the screen's scene. The fixture writes the Shown, Hiding and Hidden
 * events to a journal, while the loader records its own calls, so tests can check both the order
 * of events and the number of loads. Later tests break single steps, such as a listener, the view
 * or the unload, and check what is logged, what reaches the caller and whether another hide still
 * works.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeSceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/SceneLoading/LoadingScreenExtensions.h"
#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "Support/Game/TestLoadingScreenView.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::SceneLoading;

constexpr const char* kDefault = "LoadingScreen Default";

class LoadingScreenTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // withView is read when the scene is built, not here, so a test can still change it before
        // its first show.
        loader->Builders[kDefault] = [this](Engine::Scene& scene)
        {
            if (withView)
            {
                Testing::AddTestLoadingScreenView(scene, 0.1f);
            }
        };
        screen = std::make_unique<LoadingScreen>(loader);
        screen->Shown().Add([this] { journal.push_back("shown"); });
        screen->Hiding().Add([this] { journal.push_back("hiding"); });
        // Notes whether the screen is still loaded at the moment of the event, which puts the
        // order of Hidden and unload into the journal text itself.
        screen->Hidden().Add([this] { journal.push_back(std::string("hidden, loaded ") + (Loaded() ? "yes" : "no")); });
    }

    [[nodiscard]] bool Loaded() const { return screen->IsLoaded(LoadingScreenType::Default); }

    // Steps until the task ends, then asks for its result. On a timeout the assertion leaves only
    // this helper, so Result is not called on an unfinished task, but the test body goes on.
    void Run(Engine::Task<> task)
    {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
        task.Result();
    }

    // The callback writes into the caller's vector by reference, so the vector must live until the
    // hide has dropped the callback.
    LoadingScreen::ProgressCallback Recorder(std::vector<float>& into)
    {
        return std::make_shared<std::function<void(float)>>([&into](float p) { into.push_back(p); });
    }

    std::shared_ptr<Testing::FakeSceneLoader> loader = std::make_shared<Testing::FakeSceneLoader>();
    std::unique_ptr<LoadingScreen> screen;
    std::vector<std::string> journal;
    bool withView = true;
};

TEST_F(LoadingScreenTests, ShowLoadsOnceAndHideUnloadsAfterHidden)
{
    EXPECT_FALSE(screen->IsHidden()) << "not hidden at creation";
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    EXPECT_TRUE(Loaded());
    // The screen is already up, so this adds neither a load nor a second "shown". The None type
    // below loads nothing either, which leaves one entry in Calls.
    Run(screen->ShowAsync(LoadingScreenType::Default));
    Run(screen->ShowAsync(LoadingScreenType::None));
    EXPECT_EQ(loader->Calls, (std::vector<std::string>{std::string("load ") + kDefault}));
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(screen->IsAnyScreenShownAndNotHiding());

    Run(screen->HideExistingAsync());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hiding", "hidden, loaded yes"}));
    EXPECT_FALSE(Loaded());
    EXPECT_TRUE(screen->IsHidden());
}

TEST_F(LoadingScreenTests, TwoHidersShareOneHideAndItsProgress)
{
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    std::vector<float> first;
    std::vector<float> second;
    auto a = screen->HideExistingAsync(Recorder(first));
    // Called while the first hide is still running, so it joins that hide instead of starting its
    // own: one unload, one "hiding", and equal progress lists.
    auto b = screen->HideExistingAsync(Recorder(second));
    Run(a);
    Run(b);
    EXPECT_EQ(std::count(loader->Calls.begin(), loader->Calls.end(), std::string("unload ") + kDefault), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hiding"), 1);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first, second) << "both get the hide's progress, then 1";
    EXPECT_FLOAT_EQ(first.back(), 1.0f);

    std::vector<float> late;
    Run(screen->HideExistingAsync(Recorder(late)));
    EXPECT_EQ(late, (std::vector<float>{1.0f})) << "nothing loaded: only the final 1";
}

TEST_F(LoadingScreenTests, ForcedHideReportsOneTwice)
{
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    std::vector<float> progress;
    // A forced hide has no steps in between: it reports 1 for the hide itself and then the final 1
    // that ends each successful hide.
    Run(screen->HideExistingAsync(Recorder(progress), true));
    EXPECT_EQ(progress, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(LoadingScreenTests, WaitersCompleteAtTheirEvents)
{
    // With no screen loaded there is nothing to wait for, so this completes even though IsHidden
    // is still false on a new LoadingScreen.
    Run(LoadingScreenExtensions::WaitForHidden(*screen));
    // Taken before the show, so it is waiting when Shown is raised.
    auto shown = screen->WaitForLoadingScreenShown();
    Run(screen->ShowAsync(LoadingScreenType::Default));
    EXPECT_TRUE(shown.IsCompleted());

    bool loadedAtHidden = false;
    auto hidden = LoadingScreenExtensions::WaitForHidden(*screen);
    auto hiding = LoadingScreenExtensions::WaitForLoadingScreenHiding(*screen);
    auto hide = screen->HideExistingAsync();
    // No frame has been stepped since the hide began: Hiding is raised within the call itself.
    EXPECT_TRUE(hiding.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return hidden.IsCompleted(); }));
    // Read as soon as the wait ends, before more frames can let the unload finish.
    loadedAtHidden = Loaded();
    EXPECT_TRUE(loadedAtHidden) << "Hidden comes before the unload";
    Run(hide);
}

TEST_F(LoadingScreenTests, ScreenWithoutViewIsShownButNeverHidden)
{
    withView = false;
    Run(screen->ShowAsync(LoadingScreenType::Default));
    // Finishes without a fault although it hides nothing: the missing view is reported in the log,
    // no hiding event is raised and the scene stays loaded.
    Run(screen->HideExistingAsync());
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(Loaded());
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error,
                      "Loading screen scene LoadingScreen Default has no LoadingScreenView and cannot be hidden."));
}

TEST_F(LoadingScreenTests, AFailedHideDoesNotBlockTheNextOne)
{
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    // Breaks a listener of the screen's own Hiding event. This is raised inside the call, so the
    // returned task is already faulted when the caller gets it.
    auto token = screen->Hiding().Add([] { throw std::runtime_error("listener broke"); });
    auto failed = screen->HideExistingAsync();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted()) << "passed on to the caller";
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error,
                                       "Failed To Unload Existing Screen. Message: listener broke StackTrace:   at "));
    screen->Hiding().Remove(token);
    // With the listener gone the next hide has to start afresh; joining the failed one would leave
    // the screen loaded.
    Run(screen->HideExistingAsync());
    EXPECT_FALSE(Loaded());
}

TEST_F(LoadingScreenTests, FailedUnloadIsLoggedAndWaitersStillFinish)
{
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    loader->Builders.clear();
    // Destroy the scene behind the loader's back: its unload then fails.
    auto hidden = LoadingScreenExtensions::WaitForHidden(*screen);
    auto hide = screen->HideExistingAsync();
    // Stops at Hidden, when the scene still exists. The fake loader waits a frame before it looks
    // the scene up, so destroying it now makes that lookup come back empty and the unload throw.
    ASSERT_TRUE(StepUntil([&] { return hidden.IsCompleted(); }));
    Runtime->DestroyScene(*Runtime->FindScene(kDefault));
    // Completes normally: a failed unload goes to the log and not to the caller, unlike a throwing
    // Hiding listener.
    Run(hide);
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error,
                                       "Failed to unload Scene: LoadingScreen Default. Message: Scene LoadingScreen "
                                       "Default is not loaded StackTrace:   at "));
}
} // namespace

namespace
{
TEST_F(LoadingScreenTests, AHideThatFaultsStillRaisesHiddenAndForgetsItsProgressListeners)
{
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    auto* view = Runtime->FindFirstObjectOfType<LoadingScreenView>();
    ASSERT_NE(view, nullptr);
    // Hooks the view's Hiding event, not the screen's. A failure there is caught and logged, so
    // the Run below finishes without an exception.
    auto broken = view->Hiding().Add([] { throw std::runtime_error("view broke"); });
    int firstReports = 0;
    auto first = std::make_shared<std::function<void(float)>>([&firstReports](float) { ++firstReports; });
    auto hidden = LoadingScreenExtensions::WaitForHidden(*screen);
    Run(screen->HideExistingAsync(first));
    EXPECT_TRUE(hidden.IsCompleted()) << "waiters finish although the hide failed";
    // The hide broke off before the unload, so the scene remains and can be hidden again below.
    EXPECT_TRUE(Loaded()) << "the screen stays up";
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error,
                                       "Failed to unload Scene: LoadingScreen Default. Message: view broke"));

    view->Hiding().Remove(broken);
    // The failed hide may already have reported progress, so the count is compared with this value
    // and not with zero.
    const int reportsOfTheFailedHide = firstReports;
    std::vector<float> second;
    Run(screen->HideExistingAsync(
        std::make_shared<std::function<void(float)>>([&second](float progress) { second.push_back(progress); })));
    EXPECT_FALSE(Loaded());
    // An unchanged count shows that listeners belong to one hide: the second run reports to its
    // own callback and no longer to the first.
    EXPECT_EQ(firstReports, reportsOfTheFailedHide) << "the failed hide's listener was let go";
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), 1.0f);
}
} // namespace
