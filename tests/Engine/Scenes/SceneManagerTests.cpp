/*
 * Loads and unloads small registered scenes through a SceneManager and checks the order of what
 * happens. Components in those scenes and the manager's Loaded and Unloaded handlers write to one
 * shared journal, so object events and scene events can be compared in a single list. Loads and
 * unloads return tasks that complete as frames are stepped, so a test makes a request, finishes
 * its task and then reads the journal or the list of loaded scenes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Scenes/SceneError.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine::Tests
{
namespace
{
class Lifecycle : public Component
{
public:
    // Filled in by the scene's builder once AddComponent has returned. Awake uses it without a
    // null check, so it relies on Awake running after the builder has set it.
    std::vector<std::string>* Journal = nullptr;

protected:
    void Awake() override { Journal->push_back(GetGameObject().GetScene()->Name() + ":awake"); }
    void OnDestroy() override { Journal->push_back("destroy"); }
};
} // namespace

class SceneManagerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The order of registration gives the build index: Menu is 0, Gameplay 1 and GameplayUI 2.
        for (const char* name : {"Menu", "Gameplay", "GameplayUI"})
        {
            Registry.Register(name, [this](Engine::Scene& scene)
                              { GameObject::Create("Root", scene).AddComponent<Lifecycle>().Journal = &Journal; });
        }
        Manager = std::make_unique<SceneManager>(*Runtime, Registry);
        Manager->Loaded.Add([this](Engine::Scene& scene, LoadSceneMode)
                            { Journal.push_back("loaded:" + scene.Name()); });
        Manager->Unloaded.Add([this](Engine::Scene& scene) { Journal.push_back("unloaded:" + scene.Name()); });
    }

    // Steps at most 10 frames. A failed ASSERT leaves only this helper, not the test that called
    // it.
    template <class T> void Finish(const Task<T>& task)
    {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    }

    [[nodiscard]] std::vector<std::string> LoadedNames() const
    {
        std::vector<std::string> names;
        for (Engine::Scene* scene : Manager->LoadedScenes())
        {
            names.push_back(scene->Name());
        }
        return names;
    }

    std::vector<std::string> Journal;
    SceneRegistry Registry;
    // Declared after Journal and Registry and so destroyed before them; its handlers write to
    // Journal.
    std::unique_ptr<SceneManager> Manager;
};

TEST_F(SceneManagerTests, AdditiveLoadCompletesOnALaterFrameAndKeepsLoadOrder)
{
    auto load = Manager->LoadAsync("Gameplay");
    EXPECT_FALSE(load.IsCompleted());
    // The scene cannot be found by name while its load is still pending.
    EXPECT_EQ(Manager->FindScene("Gameplay"), nullptr);
    Finish(load);
    EXPECT_EQ(Journal, (std::vector<std::string>{"Gameplay:awake", "loaded:Gameplay"}));
    EXPECT_EQ(load.Result()->Name(), "Gameplay");
    EXPECT_EQ(load.Result()->BuildIndex(), 1);

    auto second = Manager->LoadAsync("GameplayUI");
    Finish(second);
    // Test is the fixture's own scene, which was there first. It also stays active below, as an
    // additive load does not change the active scene.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Test", "Gameplay", "GameplayUI"}));
    EXPECT_EQ(Manager->ActiveScene(), Scene);
    Manager->SetActiveScene(*second.Result());
    EXPECT_EQ(Manager->ActiveScene(), second.Result());
}

TEST_F(SceneManagerTests, SingleLoadReplacesEveryLoadedSceneButThePersistentOne)
{
    // Gives the persistent scene one root, whose survival the last check confirms.
    GameObject::Create("Service", Manager->PersistentScene());
    Finish(Manager->LoadAsync("Gameplay"));
    Journal.clear();
    auto menu = Manager->LoadAsync(0, LoadSceneMode::Single);
    Finish(menu);
    // The old scenes go in load order before Menu wakes. Test adds no destroy line because it
    // holds no Lifecycle component, while Gameplay's component is destroyed before its unloaded
    // event.
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"unloaded:Test", "destroy", "unloaded:Gameplay", "Menu:awake", "loaded:Menu"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(Manager->ActiveScene(), menu.Result());
    EXPECT_EQ(Manager->PersistentScene().RootCount(), 1u);
}

TEST_F(SceneManagerTests, UnloadDestroysObjectsOnALaterFrameThenRaisesUnloaded)
{
    Finish(Manager->LoadAsync("Gameplay"));
    Journal.clear();
    auto unload = Manager->UnloadAsync("Gameplay");
    EXPECT_FALSE(unload.IsCompleted());
    // Until the unload completes, the scene can still be found but is marked as unloading, and a
    // second request for it faults at once.
    EXPECT_TRUE(Manager->IsUnloading(*Manager->FindScene("Gameplay")));
    auto again = Manager->UnloadAsync("Gameplay");
    EXPECT_TRUE(again.IsFaulted());
    Finish(unload);
    EXPECT_EQ(Journal, (std::vector<std::string>{"destroy", "unloaded:Gameplay"}));
    EXPECT_EQ(Manager->FindScene("Gameplay"), nullptr);
}

TEST_F(SceneManagerTests, UnknownOrUnloadedScenesFail)
{
    auto unknown = Manager->LoadAsync("Nowhere");
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_THROW((void)unknown.Result(), SceneError);
    // Only indices 0 to 2 are registered.
    EXPECT_TRUE(Manager->LoadAsync(42).IsFaulted());
    auto notLoaded = Manager->UnloadAsync("Menu");
    ASSERT_TRUE(notLoaded.IsFaulted());
    try
    {
        // Reading the result of a faulted task throws the stored error, which is how the message
        // is reached.
        notLoaded.Result();
    }
    catch (const SceneError& error)
    {
        EXPECT_STREQ(error.what(), "Scene 'Menu' is not loaded and cannot be unloaded.");
    }
    EXPECT_TRUE(Manager->UnloadAsync(Manager->PersistentScene()).IsFaulted());
}

TEST_F(SceneManagerTests, SameSceneLoadedTwiceGivesTwoScenes)
{
    auto first = Manager->LoadAsync("Menu");
    auto second = Manager->LoadAsync("Menu");
    // Only the second task is waited for; the first was requested earlier and must have its result
    // by then.
    Finish(second);
    EXPECT_NE(first.Result(), second.Result());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Test", "Menu", "Menu"}));
}
} // namespace Engine::Tests

namespace Engine::Tests
{
class SceneManagerCurrentTests : public Testing::RuntimeFixture
{
};

TEST_F(SceneManagerCurrentTests, OneManagerPerRuntimeOverTheGlobalRegistry)
{
    EXPECT_EQ(&SceneManager::Current(), SceneManager::CurrentShared().get());
    // A weak pointer does not keep the manager alive, so it expires once the runtime lets go of
    // its own reference.
    std::weak_ptr<SceneManager> manager = SceneManager::CurrentShared();
    Runtime.reset();
    EXPECT_TRUE(manager.expired());
}
} // namespace Engine::Tests
