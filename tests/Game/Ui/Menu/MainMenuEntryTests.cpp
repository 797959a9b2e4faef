/*
 * Follows the ways into and out of the main menu: first entry, entering again, the play button and
 * the exit button from a running level. The tests watch the state journal, the loaded scenes and
 * the loading screen's events, which together show the order in which things happen. Handlers are
 * attached before the step they observe, as an event raised earlier would be missed. The level
 * label is read along the way to show that the menu follows the player's progress.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Support/Game/MainMenuFixture.h"
#include "Ui/Buttons/ButtonExitToMenu.h"
#include "Ui/Menu/GameplayScreen/SelectedLevelNumberView.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/Core/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace
{
using Testing::MainMenuFixture;

class MainMenuEntryTests : public MainMenuFixture
{
protected:
    [[nodiscard]] int CountOf(const std::string& state) const
    {
        return static_cast<int>(std::count(Journal.begin(), Journal.end(), state));
    }
    [[nodiscard]] static std::string LevelLabel()
    {
        auto* view = Engine::Runtime::Instance().FindFirstObjectOfType<Ui::Menu::SelectedLevelNumberView>();
        // An empty text stands for a missing label, so a comparison fails with a readable message
        // instead of a crash.
        return view != nullptr ? view->GetComponent<Engine::Text>()->GetText() : "";
    }
};

TEST_F(MainMenuEntryTests, LoadsTheMenuActiveThenHidesTheLoadingScreenAfterAFrameAnd200Ms)
{
    // The screen is brought up fully first, so that entering the menu has something to hide.
    auto show = Loading->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default);
    ASSERT_TRUE(StepUntil([&] { return show.IsCompleted(); }));

    // The values of -1 mean "not seen yet". The check that loadedAt is at least 0 fails if the
    // scene's loaded event never came.
    double loadedAt = -1.0;
    int loadedFrame = -1;
    bool activeAtHide = false;
    double hidingAt = -1.0;
    int hidingFrame = -1;
    Engine::DI::Container::Project().Resolve<Hollin::SceneLoading::ISceneLoader>()->Loaded().Add(
        [&](Engine::Scene& scene)
        {
            if (scene.Name() == "MainMenu")
            {
                loadedAt = Engine::Time::TimeSinceStart();
                loadedFrame = static_cast<int>(Engine::Time::FrameCount());
            }
        });
    Loading->Hiding().Add(
        [&]
        {
            hidingAt = Engine::Time::TimeSinceStart();
            hidingFrame = static_cast<int>(Engine::Time::FrameCount());
            auto* active = Engine::SceneManager::Current().ActiveScene();
            // Sampled inside the handler, because by the time OpenMenu returns the menu would be
            // active whatever the order had been.
            activeAtHide = active != nullptr && active->Name() == "MainMenu";
        });

    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(Journal, (std::vector<std::string>{"MainMenuRootState", "MenuScenesLoadingState"}));
    EXPECT_TRUE(activeAtHide) << "the screen never hides before the menu is the active scene";
    ASSERT_GE(loadedAt, 0.0);
    // The small tolerance absorbs rounding in the subtraction of the two times.
    EXPECT_GE(hidingAt - loadedAt, 0.2 - 1e-6);
    // If the scene loaded in frame 100, hiding may start in frame 102 at the earliest.
    EXPECT_GT(hidingFrame, loadedFrame + 1) << "a yield to the main loop and the wait come between";
    EXPECT_TRUE(Loading->IsHidden());
    EXPECT_EQ(Engine::SceneManager::Current().ActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(LevelLabel(), "Level 1");
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MainMenuEntryTests, ReenteringUnloadsTheOldMenuBeforeLoadingItAgain)
{
    ASSERT_TRUE(OpenMenu());
    // Held as a Ref and not as a plain pointer, because a Ref reads as null once its object is
    // destroyed.
    Engine::Ref<Ui::Menu::MainScreenScroll> first = Scroll();
    ASSERT_TRUE(OpenMenu());

    EXPECT_EQ(first.Get(), nullptr) << "nothing of the old scene survives";
    ASSERT_NE(Scroll(), nullptr);
    const auto& loaded = Engine::SceneManager::Current().LoadedScenes();
    // Exactly one menu scene may be loaded; a second one would mean that the old scene was left
    // behind.
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(), [](auto* scene) { return scene->Name() == "MainMenu"; }), 1);
    EXPECT_EQ(CountOf("MenuScenesLoadingState"), 2);
}

TEST_F(MainMenuEntryTests, TheLevelLabelFollowsTheSelectedLevel)
{
    Progress->Selected = 2;
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(LevelLabel(), "Level 2");
    // The label must change while the menu stays open, not just on the next entry.
    Progress->MoveToLevelNumber(1);
    EXPECT_EQ(LevelLabel(), "Level 1");
}

TEST_F(MainMenuEntryTests, ThePlayButtonStartsTheSelectedLevelAndLeavesTheMenu)
{
    Progress->Selected = 2;
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Driver->Click("ButtonPlay"));
    ASSERT_TRUE(StepUntilLevelRuns());

    EXPECT_EQ(Progress->Attempts[2], 1);
    EXPECT_EQ(CountOf("GameplayRootState"), 1);
    EXPECT_EQ(LoadedScene("MainMenu"), nullptr) << "unloaded under the loading screen";
    EXPECT_NE(LoadedScene("Gameplay"), nullptr);
}

TEST_F(MainMenuEntryTests, TheExitButtonGoesBackToTheMenuThroughTheLoadingScreen)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    auto uiContainer = SceneContainer("GameplayUI");
    ASSERT_NE(uiContainer, nullptr);
    // The button is created in the GameplayUI scene and its component through that scene's
    // container, so it gets its services the way the scene's own objects do.
    auto& buttonObject = Engine::GameObject::Create("Exit", *LoadedScene("GameplayUI"));
    buttonObject.AddComponent<Engine::Button>();
    auto& exit = uiContainer->AddComponent<Ui::Buttons::ButtonExitToMenu>(buttonObject);
    int shown = 0;
    // Attached once the level runs, so the loading screen shown on the way into the level is not
    // counted.
    Loading->Shown().Add([&] { ++shown; });

    exit.TriggerClick();
    // Both conditions are needed: the menu's scroll exists while the loading screen still covers
    // it.
    ASSERT_TRUE(StepUntil([&] { return Scroll() != nullptr && Loading->IsHidden(); }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(LoadedScene("Gameplay"), nullptr);
    EXPECT_EQ(LoadedScene("GameplayUI"), nullptr);
    EXPECT_EQ(Engine::SceneManager::Current().ActiveScene()->Name(), "MainMenu");
}
} // namespace
