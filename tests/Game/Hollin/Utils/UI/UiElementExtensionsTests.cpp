/*
 * Checks the rect, child and camera helpers and DataAssetSingleton on small scenes whose positions
 * make the expected results easy to work out. The rect test places further rects against the left
 * one. The singleton test uses the global asset catalog, registers its own entry there and empties
 * the catalog at the end.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Camera/CameraUtility.h"
#include "Hollin/Utils/DataAssetSingleton.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Hollin/Utils/UI/UiElementExtensions.h"
#include "Support/UiFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Async/Task.h"
#include "engine/Camera/Camera.h"

using namespace Hollin::Utils;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Nothing is registered for this type, so its instance is the default-built one. It is a separate
// type from LoadedSettings because an instance, once made, is kept per type.
struct EmptySettings : DataAssetSingleton<EmptySettings>
{
    int Value = 1;
};

struct LoadedSettings : DataAssetSingleton<LoadedSettings>
{
    // The default of 1 against the 7 set by the registered factory shows which object Instance
    // returned.
    int Value = 1;
};

using UiElementExtensionsTests = Testing::UiFixture;
} // namespace

TEST_F(UiElementExtensionsTests, WorldRectsAndStrictOverlaps)
{
    // Positions are centres: left spans x from -100 to 0 and right from 0 to 100, so they only
    // touch at 0; inside spans -50 to -30 and lies wholly within left.
    Engine::RectTransform& left = MakeRect("Left", nullptr, {-50, 0}, {100, 100});
    Engine::RectTransform& right = MakeRect("Right", nullptr, {50, 0}, {100, 100});
    Engine::RectTransform& inside = MakeRect("Inside", nullptr, {-40, 10}, {20, 20});
    Rect world = UiElementExtensions::WorldRect(left);
    Rect corners = UiElementExtensions::GetWorldRect(left);
    EXPECT_FLOAT_EQ(world.width, 100.0f);
    EXPECT_FLOAT_EQ(world.x, corners.x);
    EXPECT_FLOAT_EQ(world.y, corners.y);

    EXPECT_FALSE(UiElementExtensions::Overlaps(left, right)) << "a shared edge is no overlap";
    EXPECT_TRUE(UiElementExtensions::Overlaps(left, inside));
    Rect overlap;
    EXPECT_FALSE(UiElementExtensions::GetOverlapRect(left, right, overlap));
    EXPECT_EQ(overlap, Rect());
    EXPECT_TRUE(UiElementExtensions::GetOverlapRect(left, left, overlap));
    EXPECT_EQ(overlap, corners);
    EXPECT_TRUE(UiElementExtensions::GetOverlapRect(left, inside, overlap));
    EXPECT_EQ(overlap, UiElementExtensions::GetWorldRect(inside));

    // Straddles the right edge of left: only the normalised form sees it.
    Engine::RectTransform& flipped = MakeRect("Flipped", nullptr, {0, 10}, {20, 20});
    // Mirroring in x gives the rect a negative width, running from 10 back to -10. Taken as it
    // stands it begins at 10, beyond left's edge at 0; normalised it begins at -10 and overlaps.
    flipped.SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(UiElementExtensions::Overlaps(left, flipped));
    EXPECT_TRUE(UiElementExtensions::Overlaps(left, flipped, true));
}

TEST_F(UiElementExtensionsTests, UiChildrenAndCameras)
{
    Engine::RectTransform& parent = MakeRect("Parent");
    MakeRect("UiChild", &parent);
    Engine::GameObject::Create("PlainChild", parent);
    auto children = TransformExtensions::GetUiElementChilds(parent);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_NE(children[0], nullptr);
    // A child without a RectTransform keeps its place in the list as a null entry, so callers must
    // check the entries.
    EXPECT_EQ(children[1], nullptr);

    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({3, 4, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    auto& hidden = Engine::GameObject::Create("Hidden Camera");
    hidden.AddComponent<Engine::Camera>();
    hidden.SetActive(false);
    EXPECT_EQ(CameraUtility::FindCamerasInScene(*Scene), (std::vector<Engine::Camera*>{&camera}));

    EXPECT_EQ(CameraUtility::WorldToAnchored(camera, {3, 4, 0}, *CanvasRect), Vector2(0, 0));
    // The orthographic size is half the view's height, so this point is at the top edge and maps
    // to half the canvas height.
    Vector2 up = CameraUtility::WorldToAnchored(camera, {3, 4 + camera.OrthographicSize(), 0}, *CanvasRect);
    EXPECT_NEAR(up.y, CanvasRect->Height() * 0.5f, 1e-2f);
}

TEST_F(UiElementExtensionsTests, DataAssetSingletonKeepsOneInstance)
{
    auto first = EmptySettings::Instance();
    EXPECT_EQ(EmptySettings::Instance(), first);
    EXPECT_EQ(Log->Count(Engine::LogLevel::Warning), 1u) << "an empty stand-in is made once, with a warning";

    auto& catalog = Engine::AssetCatalog::Global();
    catalog.Register<LoadedSettings>("LoadedSettings",
                                     []
                                     {
                                         auto settings = std::make_shared<LoadedSettings>();
                                         settings->Value = 7;
                                         return settings;
                                     });
    Engine::Task<std::shared_ptr<LoadedSettings>> load = catalog.LoadAsync<LoadedSettings>("LoadedSettings");
    StepUntil([&] { return load.IsCompleted(); }, 10);
    EXPECT_EQ(LoadedSettings::Instance()->Value, 7);
    EXPECT_EQ(LoadedSettings::Instance(), LoadedSettings::Instance());
    // The catalog is global and would otherwise keep this factory for later tests.
    catalog.Clear();
}
