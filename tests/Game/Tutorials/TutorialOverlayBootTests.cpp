/*
 * Loads the tutorial overlay on the booted game and follows it until a loading screen removes it.
 */
#include <gtest/gtest.h>

#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Support/Game/BootedGameFixture.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/Tutorial/Helpers/TutorialUiLoader.h"

namespace
{
using TutorialOverlayBootTests = Testing::BootedGameFixture;

TEST_F(TutorialOverlayBootTests, TheOverlayLoadsInjectedAndLeavesAfterTheNextLoadingScreen)
{
    EXPECT_FALSE(Project().Resolve<Tutorials::Service::ITutorialsService>()->IsTutorialRunning());
    auto uiLoader = Project().Resolve<Tutorials::Tutorial::TutorialUiLoader>();
    auto load = uiLoader->TryLoad();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 60));
    // A cancelled task counts as completed too; Result throws in that case, so the test fails here
    // rather than at the null check.
    load.Result();
    auto* overlay = CustomTools::TutorialUI::TutorialUI::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetGameObject().GetScene(), LoadedScene("TutorialUi"));

    // The request alone removes nothing yet; it must come before the screen is shown, because a
    // screen already up does not trigger the unload.
    uiLoader->RequestUnload();
    auto screen = Project().Resolve<Hollin::SceneLoading::LoadingScreen>();
    auto show = screen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default);
    ASSERT_TRUE(StepUntil([&] { return show.IsCompleted(); }, 300));
    ASSERT_TRUE(StepUntil([] { return LoadedScene("TutorialUi") == nullptr; }, 60));
    EXPECT_EQ(CustomTools::TutorialUI::TutorialUI::Instance(), nullptr);
    auto hide = screen->HideExistingAsync();
    ASSERT_TRUE(StepUntil([&] { return hide.IsCompleted(); }, 300));
}
} // namespace
