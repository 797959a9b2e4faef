// The two loading screens as the game builds them: their show and hide play as clips on the screen's animation.
#include "Hollin/SceneLoading/LoadingScreenView.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "scenes/LoadingScreenScenes.h"

namespace
{
using Hollin::SceneLoading::LoadingScreenView;

// Loads the two screens by scene name and plays them on the stepped runtime. The state machine has
// to be in the project container before a test calls Load, because the container is filled once
// here and not touched again until TearDown.
class LoadingScreenViewTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // This project holds only the machine below, whatever setup a booted game left behind.
        Engine::DI::Container::SetProjectSetup({});
        Engine::DI::Container::ResetProject();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        auto project = Engine::DI::Container::ProjectShared();
        // The factory gets the same container that the machine is bound in, so states it builds
        // resolve from this project and not from one of an earlier test.
        project->Bind<Hollin::StateMachine::IStateMachine>().FromInstance(
            std::make_shared<Hollin::StateMachine::SubStateMachine>(
                std::make_shared<Hollin::StateMachine::StateFactory>(project)));
        Content::RegisterLoadingScreenScenes(Engine::SceneRegistry::Global());
    }
    void TearDown() override
    {
        // The project container is shared state, so it is emptied here to keep this machine from
        // reaching the next test.
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
    }

    // Starts the load, steps at most 10 frames until it completes, then returns the first view
    // found. The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    LoadingScreenView& Load(const std::string& name)
    {
        auto loading = Engine::SceneManager::Current().LoadAsync(name);
        EXPECT_TRUE(StepUntil([&] { return loading.IsCompleted(); }, 10));
        auto* view = Runtime->FindFirstObjectOfType<LoadingScreenView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Searches RectTransforms, so an object without one is not found. It throws on a miss, which
    // lets Alpha and X chain on the result without a null check.
    [[nodiscard]] Engine::GameObject& Find(const std::string& name) const
    {
        for (auto* rect : Runtime->FindObjectsOfType<Engine::RectTransform>())
        {
            if (rect->GetGameObject().Name() == name)
            {
                return rect->GetGameObject();
            }
        }
        throw std::runtime_error("no object " + name);
    }
    [[nodiscard]] float Alpha(const std::string& name) const
    {
        return Find(name).GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] float X(const std::string& name) const { return Find(name).GetTransform().LocalPosition().x; }
    // Steps up to 120 frames, then calls Result() so that an exception held by the task fails the
    // test.
    void Run(Engine::Task<> task)
    {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 120));
        task.Result();
    }
};

TEST_F(LoadingScreenViewTests, TheDefaultScreenFadesInAndOut)
{
    auto& view = Load("LoadingScreen Default");
    EXPECT_EQ(Alpha("Loading Screen"), 0.0f) << "hidden until shown";
    // The task is kept instead of being run at once, so the alpha can be read in the middle of the
    // clip.
    auto show = view.PlayShowAnimation(false);
    StepFrames(10);
    EXPECT_GT(Alpha("Loading Screen"), 0.0f);
    EXPECT_LT(Alpha("Loading Screen"), 1.0f) << "half way through the fade";
    Run(std::move(show));
    EXPECT_FLOAT_EQ(Alpha("Loading Screen"), 1.0f);

    std::vector<float> progress;
    Run(view.PlayHideAnimation([&progress](float p) { progress.push_back(p); }));
    EXPECT_LE(Alpha("Loading Screen"), 0.05f);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), progress.back()) << "each frame's share of the clip";

    Run(view.PlayShowAnimation(true));
    EXPECT_FLOAT_EQ(Alpha("Loading Screen"), 1.0f) << "forced: the end pose at once";
}

TEST_F(LoadingScreenViewTests, TheDoorsCloseOverTheScreenAndOpenAgain)
{
    auto& view = Load("LoadingScreen Doors");
    // Read before any show, so that the hide can be compared with the real starting place and not
    // with a fixed number.
    const float open = X("Door Right");
    EXPECT_GT(open, 540.0f) << "open beyond the edge until shown";
    Run(view.PlayShowAnimation(false));
    EXPECT_FLOAT_EQ(X("Door Left"), -270.0f);
    EXPECT_FLOAT_EQ(X("Door Right"), 270.0f);
    EXPECT_FLOAT_EQ(Alpha("Content"), 1.0f);

    int hiding = 0;
    auto token = view.Hiding().Add([&hiding] { ++hiding; });
    // The progress callback is empty here, so a hide has to work without one.
    Run(view.PlayHideAnimation({}, true));
    EXPECT_EQ(hiding, 1);
    EXPECT_FLOAT_EQ(X("Door Right"), open);
    EXPECT_FLOAT_EQ(X("Door Left"), -open);
    EXPECT_FLOAT_EQ(Alpha("Content"), 0.0f);
    // The handler refers to a local counter that ends with this test, while the view lives on
    // until the teardown.
    view.Hiding().Remove(token);
}
} // namespace
