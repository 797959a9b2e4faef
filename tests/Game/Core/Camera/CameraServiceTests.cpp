/*
 * Drives a camera service through scene load and unload events and checks which camera it takes as
 * base and what that camera's overlay stack holds. The fixture builds a scene with a single camera
 * first and raises the loader's event afterwards, so the service hears of a finished scene.
 * Service and fixture share one loader, and the tests read the outcome back from the service and
 * from the engine cameras. The last test leaves scenes aside and checks how an overlay component
 * moves an object tree to another layer and back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Camera/CameraService.h"
#include "Core/Camera/DontAddOverlayCameras.h"
#include "Core/Camera/FullIgnoreCameraService.h"
#include "Core/Camera/OverlayCamera.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"

namespace
{
using Core::Camera::CameraService;
using Engine::CameraRenderType;

// Reports scenes the test builds as loaded and unloaded.
class ScriptedLoader : public Hollin::SceneLoading::ISceneLoader
{
public:
    [[nodiscard]] Engine::EventView<Engine::Scene&> Loaded() override { return _loaded; }
    [[nodiscard]] Engine::EventView<Engine::Scene&> Unloaded() override { return _unloaded; }
    // Nothing here adds to _scenes, so this list stays empty and scenes are announced by the two
    // events alone.
    [[nodiscard]] const std::vector<Engine::Scene*>& LoadedScenes() const override { return _scenes; }
    // Both async calls complete at once and raise nothing; a test announces a scene through
    // RaiseLoaded or RaiseUnloaded instead.
    Engine::Task<> LoadAsync(std::string, Hollin::SceneLoading::LoadSceneMode, bool) override
    {
        return Engine::CompletedTask();
    }
    Engine::Task<> UnloadAsync(std::string) override { return Engine::CompletedTask(); }
    void RaiseLoaded(Engine::Scene& scene) { _loaded.Raise(scene); }
    void RaiseUnloaded(Engine::Scene& scene) { _unloaded.Raise(scene); }

private:
    Engine::Event<Engine::Scene&> _loaded;
    Engine::Event<Engine::Scene&> _unloaded;
    std::vector<Engine::Scene*> _scenes;
};

class CameraServiceTests : public Testing::RuntimeFixture
{
protected:
    // A scene with one camera of the given type; markers by name.
    Engine::Camera& Load(const std::string& name, CameraRenderType type, int buildIndex = 1,
                         const std::string& marker = "")
    {
        auto& scene = Runtime->CreateScene(name, buildIndex);
        auto& object = Engine::GameObject::Create(name + " Camera", scene);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetRenderType(type);
        // The marker has to be on the object before the loaded event goes out below, because a
        // listener may inspect the scene as soon as it hears of it. The empty default adds no
        // marker.
        if (marker == "dont")
        {
            object.AddComponent<Core::Camera::DontAddOverlayCameras>();
        }
        if (marker == "ignore")
        {
            object.AddComponent<Core::Camera::FullIgnoreCameraService>();
        }
        loader->RaiseLoaded(scene);
        return camera;
    }

    void Unload(const std::string& name)
    {
        auto* scene = Runtime->FindScene(name);
        // The event goes out while the scene and its camera still exist, and the scene is
        // destroyed only afterwards, so listeners get a live reference. The name must belong to a
        // scene that was loaded before.
        loader->RaiseUnloaded(*scene);
        Runtime->DestroyScene(*scene);
    }

    // Unwraps the stack entries to raw pointers, so that a whole stack can be compared at once,
    // order included.
    static std::vector<Engine::Camera*> StackOf(const Engine::Camera& camera)
    {
        std::vector<Engine::Camera*> stack;
        for (const auto& entry : camera.Stack())
        {
            stack.push_back(entry.Get());
        }
        return stack;
    }

    // Must stay declared before service: members are initialised in declaration order, and the
    // service's constructor is given this loader.
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    std::unique_ptr<CameraService> service = std::make_unique<CameraService>(loader);
};

TEST_F(CameraServiceTests, OverlaysBeforeTheBaseAreAppendedAndLaterOnesGoInFront)
{
    auto& early1 = Load("Loading", CameraRenderType::Overlay);
    auto& early2 = Load("Tutorial", CameraRenderType::Overlay);
    auto& base = Load("Menu", CameraRenderType::Base);
    auto& late = Load("Ui", CameraRenderType::Overlay);
    EXPECT_EQ(service->BaseCamera(), &base);
    // Overlays that waited for a base keep their load order, while one loaded after the base goes
    // to the front: Loading, Tutorial, Menu, Ui ends as Ui, Loading, Tutorial.
    EXPECT_EQ(StackOf(base), (std::vector<Engine::Camera*>{&late, &early1, &early2}));
}

TEST_F(CameraServiceTests, ANewBaseDemotesTheOldOneUnlessMarked)
{
    auto& menu = Load("Menu", CameraRenderType::Base);
    auto& gameplay = Load("Gameplay", CameraRenderType::Base);
    EXPECT_EQ(menu.RenderType(), CameraRenderType::Overlay);
    // The former base is not dropped but becomes an overlay on the new base's stack.
    EXPECT_EQ(StackOf(gameplay), (std::vector<Engine::Camera*>{&menu}));

    // A base marked this way still takes over and demotes Gameplay, but its own stack stays empty.
    auto& third = Load("Third", CameraRenderType::Base, 2, "dont");
    EXPECT_EQ(gameplay.RenderType(), CameraRenderType::Overlay);
    EXPECT_TRUE(third.Stack().empty());

    // An ignored camera keeps its type and does not displace the current base.
    auto& ignored = Load("Ignored", CameraRenderType::Base, 3, "ignore");
    EXPECT_EQ(ignored.RenderType(), CameraRenderType::Base);
    EXPECT_EQ(service->BaseCamera(), &third);
}

TEST_F(CameraServiceTests, UnloadingTheBaseLeavesOverlaysForTheNextBase)
{
    auto& overlay = Load("Loading", CameraRenderType::Overlay);
    Load("Menu", CameraRenderType::Base);
    Unload("Menu");
    EXPECT_EQ(service->BaseCamera(), nullptr);
    auto& next = Load("Gameplay", CameraRenderType::Base);
    EXPECT_EQ(StackOf(next), (std::vector<Engine::Camera*>{&overlay}));
}

TEST_F(CameraServiceTests, ScenesOfOneBuildIndexKeepTheirOwnCameras)
{
    auto& base = Load("Menu", CameraRenderType::Base, 1);
    auto& first = Load("Popup A", CameraRenderType::Overlay, 5);
    auto& second = Load("Popup B", CameraRenderType::Overlay, 5);
    // Both popups have build index 5, so a lookup by index alone could drop the wrong camera; only
    // the one from Popup A may go.
    Unload("Popup A");
    EXPECT_EQ(StackOf(base), (std::vector<Engine::Camera*>{&second}));
    (void)first;
}

TEST_F(CameraServiceTests, OverlayMovesRestoreTheFirstRecordAndForgetDeadObjects)
{
    auto& cameraObject = Engine::GameObject::Create("Overlay Camera");
    auto& overlay = cameraObject.AddComponent<Core::Camera::OverlayCamera>();
    // The mask has only bit 8 set, and the moved objects are expected on layer 8, the index of
    // that bit.
    overlay.Configure(cameraObject.AddComponent<Engine::Camera>(), 1 << 8);
    auto& gear = Engine::GameObject::Create("Gear");
    auto& child = Engine::GameObject::Create("Teeth", gear.GetTransform());
    // Different layers on parent and child show that the layer is recorded per object, not just
    // for the root.
    gear.SetLayer(3);
    child.SetLayer(4);
    overlay.MoveToOverlay(gear);
    EXPECT_EQ(gear.Layer(), 8);
    EXPECT_EQ(child.Layer(), 8);
    // A second move must not replace the record, or 8 would be stored as the layer to return to.
    // It logs an error, and the restore still gives 3 and 4.
    overlay.MoveToOverlay(gear);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Object Already In Overlay: Gear"));
    overlay.RestoreLayers(gear);
    EXPECT_EQ(gear.Layer(), 3);
    EXPECT_EQ(child.Layer(), 4);

    overlay.MoveToOverlay(gear);
    Engine::Object::DestroyImmediate(&gear);
    auto& again = Engine::GameObject::Create("Gear");
    overlay.MoveToOverlay(again);
    EXPECT_EQ(again.Layer(), 8) << "the dead object's record does not block a new one";
}
} // namespace
