/*
 * Checks when the loader really unloads the overlay scene, and how waits for a state end. A fake
 * scene loader records its calls, and a loading screen built on the same loader is shown and
 * hidden by the tests. Frames are stepped around those changes so that pending work can finish
 * before the scene is looked up.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "Tutorials/Tutorial/Helpers/StateEnteringHelper.h"
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"
#include "TutorialsTestSupport.h"
#include "engine/Async/OperationCanceledException.h"

namespace
{
using Hollin::SceneLoading::LoadingScreenType;
using Tutorials::Tutorial::TutorialUiLoader;

class TutorialUiLoaderTests : public Testing::RuntimeFixture
{
protected:
    void Run(Engine::Task<> task)
    {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
        // Completion includes cancellation; Result throws then and the test fails.
        task.Result();
    }
    void ShowAndHideScreen()
    {
        Run(screen->ShowAsync(LoadingScreenType::Default, true));
        StepFrames(3);
        Run(screen->HideExistingAsync(nullptr, true));
        StepFrames(3);
    }
    [[nodiscard]] bool OverlayLoaded() const { return Runtime->FindScene("TutorialUi") != nullptr; }
    [[nodiscard]] long Count(const std::string& call) const
    {
        return std::count(loader->Calls.begin(), loader->Calls.end(), call);
    }

    // Members are built in declaration order: the screen needs the loader, and uiLoader needs
    // both.
    std::shared_ptr<Testing::FakeSceneLoader> loader = Testing::MakeTutorialSceneLoader();
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> screen =
        std::make_shared<Hollin::SceneLoading::LoadingScreen>(loader);
    TutorialUiLoader uiLoader{loader, screen};
};

TEST_F(TutorialUiLoaderTests, UnloadsOnlyAfterTheNextLoadingScreenHasShown)
{
    Run(uiLoader.TryLoad());
    // Loading with the overlay present must not load a second copy.
    Run(uiLoader.TryLoad());
    EXPECT_EQ(Count("load TutorialUi"), 1);

    // A screen already on display when the run ends does not count.
    Run(screen->ShowAsync(LoadingScreenType::Default, true));
    uiLoader.RequestUnload();
    StepFrames(10);
    EXPECT_TRUE(OverlayLoaded());
    Run(screen->HideExistingAsync(nullptr, true));
    StepFrames(10);
    EXPECT_TRUE(OverlayLoaded());

    ShowAndHideScreen();
    EXPECT_FALSE(OverlayLoaded());
    EXPECT_FALSE(uiLoader.IsLoaded());
    EXPECT_FALSE(uiLoader.IsUnloadPending());
}

TEST_F(TutorialUiLoaderTests, ALoadOrANewerRequestReplacesThePendingUnload)
{
    struct Case
    {
        const char* Name;
        bool LoadAgain;
        int Requests;
        bool LoadedAfterScreen;
    };
    // In the first case the second load withdraws the request, so the overlay outlives the screen;
    // in the second, two requests lead to at most one unload. Both cases load once, as the
    // repeated load finds the overlay present.
    for (const Case& c : {Case{"second run before any screen", true, 1, true}, Case{"two requests", false, 2, false}})
    {
        SCOPED_TRACE(c.Name);
        Run(uiLoader.TryLoad());
        for (int i = 0; i < c.Requests; ++i)
        {
            uiLoader.RequestUnload();
        }
        if (c.LoadAgain)
        {
            Run(uiLoader.TryLoad());
            EXPECT_FALSE(uiLoader.IsUnloadPending());
        }
        ShowAndHideScreen();
        EXPECT_EQ(OverlayLoaded(), c.LoadedAfterScreen);
        EXPECT_EQ(Count("load TutorialUi"), 1);
        EXPECT_LE(Count("unload TutorialUi"), 1);
        // Removes the overlay that the first case leaves, so the next case starts without one.
        if (c.LoadedAfterScreen)
        {
            uiLoader.RequestUnload();
            ShowAndHideScreen();
        }
        // The loader is shared by the cases, so the counts must start from zero again.
        loader->Calls.clear();
    }
}

TEST_F(TutorialUiLoaderTests, AnUnloadRequestWithoutAnOverlayDoesNothing)
{
    uiLoader.RequestUnload();
    EXPECT_FALSE(uiLoader.IsUnloadPending());
    ShowAndHideScreen();
    EXPECT_EQ(Count("unload TutorialUi"), 0);
}

struct MenuState : Hollin::StateMachine::IState
{
};
struct LevelState : Hollin::StateMachine::IState
{
};
struct TutorialLevelState : LevelState
{
};

TEST_F(TutorialUiLoaderTests, StateWaitsEndAtAStateOfTheClassOrWhenCancelled)
{
    auto machine = std::make_shared<Testing::FakeStateMachine>();
    Tutorials::Tutorial::StateEnteringHelper helper(machine);

    // The caller keeps the completion source, which is how it can cancel the wait from outside.
    Engine::TaskCompletionSource<> entered;
    auto wait = helper.WaitForStateEntered<LevelState>(entered);
    machine->Pass<MenuState>();
    EXPECT_FALSE(wait.IsCompleted());
    machine->Pass<TutorialLevelState>();
    EXPECT_TRUE(wait.IsCompleted());
    // A finished wait must drop its subscription, or later states would still reach it.
    EXPECT_FALSE(machine->Entered().HasSubscribers());

    Engine::TaskCompletionSource<> skipped;
    auto cancelled = helper.WaitForStateEntering<LevelState>(skipped);
    skipped.TrySetCanceled();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.Result(), Engine::OperationCanceledException);
    EXPECT_FALSE(machine->Entering().HasSubscribers());
}
} // namespace
