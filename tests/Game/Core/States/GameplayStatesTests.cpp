/*
 * Tests the loading and install states one at a time, without the whole level flow. LoadSceneState
 * is run against a fake loader that notes its calls, and GameplayUIContextInstallState against
 * real scenes that hold a SceneContext. The install state behaves differently for a context that
 * has already run and for a fresh one, but raises its three events in the same order both times. A
 * scene with no context makes it fail before the state factory is overridden.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/States/GameplayUIContextInstallState.h"
#include "Core/States/LoadSceneState.h"
#include "Core/States/SceneContextHelper.h"
#include "Game/Hollin/SceneLoading/FakeSceneLoader.h"
#include "Hollin/StateMachine/IStateFactory.h"
#include "Hollin/StateMachine/IStateFactoryOverride.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/DI/SceneContext.h"

namespace
{
using Hollin::SceneLoading::LoadSceneMode;
using Hollin::SceneLoading::LoadScenePayload;
using ::testing::ElementsAre;

// Keeps the factories it is handed, so a test can tell whether the install got as far as the
// override.
class RecordingOverride : public Hollin::StateMachine::IStateFactoryOverride
{
public:
    void OverrideStateFactory(std::shared_ptr<Hollin::StateMachine::IStateFactory> factory) override
    {
        Factories.push_back(std::move(factory));
    }
    void ResetOverrides() override { ++Resets; }

    std::vector<std::shared_ptr<Hollin::StateMachine::IStateFactory>> Factories;
    int Resets = 0;
};

class GameplayStatesTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The fake loader fills a scene through the builder stored under its name. This has to be
        // set before a test loads "Gameplay".
        _loader->Builders["Gameplay"] = [](Engine::Scene& scene) { Engine::GameObject::Create("Board", scene); };
    }

    // Adds the context without running it, so each test decides whether the install state finds it
    // fresh or already installed.
    Engine::DI::SceneContext& MakeContextScene(const std::string& name)
    {
        auto& scene = Runtime->CreateScene(name);
        return Engine::GameObject::Create("SceneContext", scene).AddComponent<Engine::DI::SceneContext>();
    }

    std::shared_ptr<Testing::FakeSceneLoader> _loader = std::make_shared<Testing::FakeSceneLoader>();
    std::shared_ptr<RecordingOverride> _override = std::make_shared<RecordingOverride>();
};

TEST_F(GameplayStatesTests, LoadSceneStateUnloadsOnlyWhatItLoaded)
{
    Core::States::LoadSceneState loading(_loader);
    auto enter = loading.EnterAsync(LoadScenePayload("Gameplay", LoadSceneMode::Additive, true));
    ASSERT_TRUE(StepUntil([&] { return enter.IsCompleted(); }, 10));
    Core::States::LoadSceneState alreadyLoaded(_loader);
    // A new state asks for the scene the first one loaded. It has no load to wait for, so its task
    // is complete as soon as the call returns.
    auto second = alreadyLoaded.EnterAsync(LoadScenePayload("Gameplay", LoadSceneMode::Additive, true));
    EXPECT_TRUE(second.IsCompleted());

    // The state that found the scene loaded recorded nothing: its exit must not ask to unload a nameless scene.
    auto idleExit = alreadyLoaded.ExitAsync();
    EXPECT_TRUE(idleExit.IsCompleted());
    auto exit = loading.ExitAsync();
    ASSERT_TRUE(StepUntil([&] { return exit.IsCompleted(); }, 10));

    // One load and one unload in all: the second state added neither, and the unload came from the
    // state that did the loading.
    EXPECT_THAT(_loader->Calls, ElementsAre("load Gameplay", "unload Gameplay"));
}

TEST_F(GameplayStatesTests, InstalledContextOnlyRaisesTheThreeEventsAndStillOverridesTheFactory)
{
    auto& context = MakeContextScene("GameplayUI");
    // Running the context here puts it in the installed condition before the state is entered.
    context.Run();
    Core::States::GameplayUIContextInstallState state(_override, *Runtime);
    std::vector<std::string> events;
    state.PreInstall.Add([&](Engine::DI::Container& c) { events.push_back("pre " + c.Name()); });
    state.BeforePostInstall.Add([&](Engine::DI::Container& c) { events.push_back("before-post " + c.Name()); });
    state.PostInstall.Add([&](Engine::DI::Container& c) { events.push_back("post " + c.Name()); });

    auto enter = state.EnterAsync(Core::States::ContextInstallPayload("GameplayUI"));

    EXPECT_TRUE(enter.IsCompleted());
    // Each handler writes down the container's name, which shows that all three events were given
    // the container of the scene's context.
    EXPECT_THAT(events, ElementsAre("pre GameplayUI", "before-post GameplayUI", "post GameplayUI"));
    EXPECT_EQ(_override->Factories.size(), 1u);
    // The state must expose the very container the context already had, not a second one for the
    // same scene.
    EXPECT_EQ(&state.Container(), context.GetContainer().get());
}

TEST_F(GameplayStatesTests, FreshContextRunsWithTheEventsAroundTheSceneInstallers)
{
    auto& context = MakeContextScene("GameplayUI");
    std::vector<std::string> events;
    struct Installer : Engine::DI::IInstaller
    {
        // A local struct can't use the variables of the function around it, so the list comes in
        // through this pointer. It must be set before the context runs, because InstallBindings
        // writes through it.
        std::vector<std::string>* Events;
        void InstallBindings(Engine::DI::Container& /*container*/) override { Events->push_back("scene installers"); }
    };
    auto installer = std::make_shared<Installer>();
    installer->Events = &events;
    context.AddInstaller(installer);
    Core::States::GameplayUIContextInstallState state(_override, *Runtime);
    state.PreInstall.Add([&](Engine::DI::Container&) { events.push_back("pre"); });
    state.BeforePostInstall.Add([&](Engine::DI::Container&) { events.push_back("before-post"); });
    state.PostInstall.Add([&](Engine::DI::Container&) { events.push_back("post"); });

    auto enter = state.EnterAsync(Core::States::ContextInstallPayload("GameplayUI"));

    EXPECT_TRUE(enter.IsCompleted());
    EXPECT_TRUE(context.HasInstalled());
    // "pre" comes before the scene's own installers and "before-post" after them, so a PreInstall
    // handler can't count on the scene's bindings, while the two later ones can.
    EXPECT_THAT(events, ElementsAre("pre", "scene installers", "before-post", "post"));
    // The state reaches the context's PreInstall event for the length of the run. No handler may
    // stay there, since the context belongs to the scene and can outlive the state.
    EXPECT_EQ(context.PreInstall.Count(), 0u);
}

TEST_F(GameplayStatesTests, SceneWithoutContextFailsTheSearchAndTheInstall)
{
    Runtime->CreateScene("Gameplay");
    EXPECT_THROW((void)Core::States::SceneContextHelper::FindContextInScene(*Runtime, "Gameplay"), std::runtime_error);

    Core::States::GameplayUIContextInstallState state(_override, *Runtime);
    auto enter = state.EnterAsync(Core::States::ContextInstallPayload("Gameplay"));
    // The failure does not come out of EnterAsync itself but is kept in the task, and is thrown
    // when the result is asked for.
    EXPECT_THROW(enter.Result(), std::runtime_error);
    EXPECT_TRUE(_override->Factories.empty());
}
} // namespace
