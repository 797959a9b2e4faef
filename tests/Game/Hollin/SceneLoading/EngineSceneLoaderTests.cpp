/*
 * Checks how EngineSceneLoader keeps its list of loaded scenes in step with the real SceneManager,
 * including unloads the loader did not start itself. The fixture registers an empty scene, shares
 * the manager with the loader and collects the handles reported by Unloaded. Tests start loads and
 * unloads as tasks, step the runtime through Await until they finish, then compare the loader's
 * list with the engine's state.
 */
#include "Hollin/SceneLoading/EngineSceneLoader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"

namespace
{
using Hollin::SceneLoading::EngineSceneLoader;
using Hollin::SceneLoading::LoadSceneMode;

constexpr const char* kScene = "Scene Loader Probe";

class EngineSceneLoaderTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The builder does nothing: the tests need a scene that can be loaded by name, not one
        // with content.
        Engine::SceneRegistry::Global().Register(kScene, [](Engine::Scene& /*scene*/) {});
        manager = Engine::SceneManager::CurrentShared();
        loader = std::make_unique<EngineSceneLoader>(manager);
        // Keeps handles instead of pointers, because a handle can still be compared after the
        // scene is gone.
        loader->Unloaded().Add([this](Engine::Scene& scene) { unloaded.push_back(scene.Handle()); });
    }
    void TearDown() override
    {
        // The loader is released before the manager it was built on, and both before the base
        // fixture takes the runtime down.
        loader.reset();
        manager.reset();
        RuntimeFixture::TearDown();
    }

    template <class T> T Await(Engine::Task<T> task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
        return task.Result();
    }
    void Await(Engine::Task<> task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
        task.Result();
    }

    std::shared_ptr<Engine::SceneManager> manager;
    std::unique_ptr<EngineSceneLoader> loader;
    std::vector<uint64_t> unloaded;
};

TEST_F(EngineSceneLoaderTests, EachLoadListsTheSceneItLoadedEvenUnderARepeatedName)
{
    Await(loader->LoadAsync(kScene, LoadSceneMode::Additive, false));
    Await(loader->LoadAsync(kScene, LoadSceneMode::Additive, true));
    const auto& listed = loader->LoadedScenes();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(listed[0], listed[1]) << "two scenes of one name stay two entries, not one found twice";
    EXPECT_EQ(manager->ActiveScene(), listed[1]) << "the second load asked to be active";
}

TEST_F(EngineSceneLoaderTests, ASceneUnloadedBehindItsBackLeavesTheListAndIsReported)
{
    Await(loader->LoadAsync(kScene, LoadSceneMode::Additive, false));
    Engine::Scene* scene = loader->LoadedScenes().at(0);
    // Read before the unload, since the scene must not be touched afterwards.
    const uint64_t handle = scene->Handle();
    Await(manager->UnloadAsync(*scene));
    EXPECT_TRUE(loader->LoadedScenes().empty()) << "no dangling entry";
    EXPECT_EQ(unloaded, (std::vector<uint64_t>{handle}));
}

TEST_F(EngineSceneLoaderTests, AFailedUnloadListsTheStillLoadedSceneAgain)
{
    Await(loader->LoadAsync(kScene, LoadSceneMode::Additive, false));
    Engine::Scene* scene = loader->LoadedScenes().at(0);
    // The engine is already unloading it, so an unload by name finds nothing to unload and fails.
    auto direct = manager->UnloadAsync(*scene);
    // No frame is stepped between the two unloads, so the engine's own is still pending when this
    // one fails.
    auto failed = loader->UnloadAsync(kScene);
    ASSERT_TRUE(failed.IsCompleted()) << "nothing to wait for";
    EXPECT_TRUE(failed.IsFaulted());
    ASSERT_FALSE(direct.IsCompleted());
    EXPECT_EQ(loader->LoadedScenes(), (std::vector<Engine::Scene*>{scene})) << "still loaded, so listed again";
    // The list shrinks only now: the failed call put the scene back, and the end of the engine's
    // unload removes it.
    Await(std::move(direct));
    EXPECT_TRUE(loader->LoadedScenes().empty()) << "gone for good once the engine's unload ends";
}
} // namespace
