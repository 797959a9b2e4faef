/*
 * Checks the values that drawing relies on: a sprite renderer's size and bounds, the ranking of
 * sorting layers, and the range of orders a mask acts on. The tests set properties on components
 * and read the results directly, without building a render list. Sorting layers are shared static
 * state, so the tests that replace them end by restoring the default set.
 */
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteMask.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Engine;

// Takes just the three values that decide a sprite's unscaled rectangle: pixels divided by pixels
// per unit give its size, and the pivot places it around the object's position.
SpritePtr MakeSprite(Vector2 size, float ppu, Vector2 pivot)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = "Test";
    sprite->Size = size;
    sprite->PixelsPerUnit = ppu;
    sprite->Pivot = pivot;
    sprite->Painter = "Rect";
    return sprite;
}

// One row of the bounds table. The pivot is a fraction of the sprite measured from its bottom
// left, so {0, 0} puts the whole sprite above and to the right of the position.
struct BoundsCase
{
    const char* Name;
    Vector2 PixelSize;
    float Ppu;
    Vector2 Pivot;
    Vector3 Position;
    Vector3 Scale;
    Vector3 ExpectedMin;
    Vector3 ExpectedMax;
};

class SpriteRendererTests : public Testing::RuntimeFixture
{
};

TEST_F(SpriteRendererTests, BoundsComeFromSpriteSizePivotAndLossyScale)
{
    // In the scaled case 100 by 50 pixels at 50 per unit make 2 by 1 units, and the scale makes
    // that 4 by 3, so the bounds reach 2 and 1.5 each way. In the mirrored case the negative scale
    // turns the sprite to the left of its pivot, and min and max must still come out in order.
    const BoundsCase cases[] = {
        {"centred", {100, 100}, 100, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        {"pivot bottom-left", {200, 100}, 100, {0, 0}, {1, 2, 0}, {1, 1, 1}, {1, 2, 0}, {3, 3, 0}},
        {"scaled", {100, 50}, 50, {0.5f, 0.5f}, {0, 0, 3}, {2, 3, 1}, {-2, -1.5f, 3}, {2, 1.5f, 3}},
        {"mirrored scale", {100, 100}, 100, {0, 0.5f}, {0, 0, 0}, {-1, 1, 1}, {-1, -0.5f, 0}, {0, 0.5f, 0}},
    };
    for (const auto& c : cases)
    {
        auto& object = GameObject::Create(c.Name);
        object.GetTransform().SetPosition(c.Position);
        object.GetTransform().SetLocalScale(c.Scale);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(MakeSprite(c.PixelSize, c.Ppu, c.Pivot));
        const Bounds b = renderer.GetBounds();
        EXPECT_EQ(b.Min(), c.ExpectedMin) << c.Name << " min " << b.Min().ToString();
        EXPECT_EQ(b.Max(), c.ExpectedMax) << c.Name << " max " << b.Max().ToString();
    }
}

TEST_F(SpriteRendererTests, ExplicitSizeAppliesOnlyToSlicedAndTiled)
{
    auto& renderer = GameObject::Create("r").AddComponent<SpriteRenderer>();
    renderer.SetSprite(MakeSprite({100, 100}, 100, {0.5f, 0.5f}));
    renderer.SetSize({4.0f, 2.0f});
    // The explicit size is stored but has no effect in the initial draw mode, where the sprite's
    // own one-unit size counts. Changing the mode brings the stored size into use without setting
    // it again.
    EXPECT_EQ(Vector3(renderer.Size()), Vector3(1, 1, 0));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(Vector3(renderer.Size()), Vector3(4, 2, 0));
    EXPECT_EQ(renderer.GetBounds().Size(), Vector3(4, 2, 0));
    renderer.SetDrawMode(SpriteDrawMode::Tiled);
    EXPECT_EQ(Vector3(renderer.Size()), Vector3(4, 2, 0));
}

TEST_F(SpriteRendererTests, RotatedBoundsHoldTheTurnedRectangle)
{
    auto& object = GameObject::Create("r");
    object.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f}); // lying on the x-z plane
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // The sprite is 2 by 1 units. A quarter turn about x moves its height onto z and leaves y flat
    // but for rounding, hence the tolerances.
    renderer.SetSprite(MakeSprite({200, 100}, 100, {0.5f, 0.5f}));
    const Bounds b = renderer.GetBounds();
    EXPECT_NEAR(b.Size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.Size().z, 1.0f, 1e-5f);
}

TEST_F(SpriteRendererTests, SortingLayersOrderBackToFrontAndUnknownSortsAsDefault)
{
    SortingLayers::Set({"Background", "Default", "GearProgress"});
    EXPECT_LT(SortingLayers::ValueOf("Background"), SortingLayers::ValueOf("Default"));
    EXPECT_LT(SortingLayers::ValueOf("Default"), SortingLayers::ValueOf("GearProgress"));
    EXPECT_EQ(SortingLayers::ValueOf("Nope"), SortingLayers::ValueOf("Default"));
    // A list without Default gets it added at the front, so the fallback for unknown names still
    // has a layer to rank as.
    SortingLayers::Set({"Only"});
    EXPECT_EQ(SortingLayers::Names().front(), "Default");
    SortingLayers::Set({});
}

TEST_F(SpriteRendererTests, MaskCustomRangeCoversAboveBackUpToFront)
{
    SortingLayers::Set({"Default", "GearProgress"});
    auto& mask = GameObject::Create("m").AddComponent<SpriteMask>();
    EXPECT_TRUE(mask.Affects(0, -1000)) << "without a custom range a mask acts on everything";
    mask.SetCustomRangeActive(true);
    mask.SetFrontSortingLayerName("GearProgress");
    mask.SetFrontSortingOrder(6);
    mask.SetBackSortingLayerName("GearProgress");
    mask.SetBackSortingOrder(4);
    const int progress = SortingLayers::ValueOf("GearProgress");
    // The back order 4 is excluded and the front order 6 included, which leaves 5 and 6.
    const std::pair<int, bool> orders[] = {{3, false}, {4, false}, {5, true}, {6, true}, {7, false}};
    for (auto [order, expected] : orders)
    {
        EXPECT_EQ(mask.Affects(progress, order), expected) << order;
    }
    // Order 5 alone would be in range, but Default ranks behind GearProgress: the layer is
    // compared before the order.
    EXPECT_FALSE(mask.Affects(SortingLayers::ValueOf("Default"), 5));
    SortingLayers::Set({});
}
} // namespace
