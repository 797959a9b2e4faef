/*
 * Checks which world renderers enter a RenderList, in which order, and with which quads, texture
 * coordinates and clip rectangles. Ordering and culling tests add renderers through the fixture
 * and compare the names from DrawOrder; geometry tests call RenderList::BuildQuads directly on one
 * renderer. Both use the fixed TestView, so expected pixels can be worked out by hand. The
 * particle tests also step frames, because a burst's state depends on time. Sorting layers are
 * shared static state, so a test that sets them resets them at its end.
 */
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteMask.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Engine;

// 100 px per world unit, world origin at the screen centre of a 1000x1000 screen.
RenderView TestView(uint32_t mask = 0xFFFFFFFFu)
{
    // A half height of 5 makes ten units fill 1000 pixels, so world (1, 2) lands on pixel (600,
    // 700). The default mask lets each layer through.
    return RenderView::Orthographic(1000, 1000, {0.0f, 0.0f}, 5.0f, mask);
}

// With its default size the picture is one world unit, or 100 pixels in the test view. The result
// points to a const sprite, so a later change needs a cast.
SpritePtr MakeSprite(const char* name, Vector2 size = {100, 100}, SpriteBorder border = {})
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Size = size;
    sprite->PixelsPerUnit = 100.0f;
    sprite->Border = border;
    sprite->Painter = "Rect";
    return sprite;
}

class RenderListTests : public Testing::RuntimeFixture
{
protected:
    // The name goes to the object and its sprite, and is what DrawOrder later reports. Creation
    // order matters, because it settles ties between equal layers and orders.
    SpriteRenderer& AddRenderer(const char* name, Vector3 position, const char* layer = "Default", int order = 0)
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(MakeSprite(name));
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Builds a new list on each call, so changes made to renderers between two calls show up.
    // Names come back in drawing order, rearmost first.
    std::vector<std::string> DrawOrder(const RenderView& view = TestView())
    {
        RenderList list;
        list.AddWorld(*Runtime, view);
        std::vector<std::string> names;
        for (const auto& item : list.Items())
        {
            names.push_back(item.Source);
        }
        return names;
    }
};

TEST_F(RenderListTests, SortsByLayerThenOrderThenSceneOrder)
{
    // The renderers are created out of order. Layer decides first, so back9 leads despite its
    // order of 9; then order, so default5 follows both order 1 renderers; those two keep their
    // creation order.
    SortingLayers::Set({"Back", "Default", "Front"});
    AddRenderer("front0", {0, 0, 0}, "Front", 0);
    AddRenderer("default5", {0, 0, 0}, "Default", 5);
    AddRenderer("defaultA", {0, 0, 0}, "Default", 1);
    AddRenderer("back9", {0, 0, 0}, "Back", 9);
    AddRenderer("defaultB", {0, 0, 0}, "Default", 1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back9", "defaultA", "defaultB", "default5", "front0"}));
    SortingLayers::Set({});
}

TEST_F(RenderListTests, SkipsHiddenCulledAndOffscreenRenderers)
{
    AddRenderer("shown", {0, 0, 0});
    AddRenderer("disabled", {0, 0, 0}).SetEnabled(false);
    AddRenderer("inactive", {0, 0, 0}).GetGameObject().SetActive(false);
    // At x = 50 the sprite's centre lands on pixel 5500, far past the 1000 pixel screen.
    AddRenderer("offscreen", {50, 0, 0});
    AddRenderer("transparent", {0, 0, 0}).SetColor(Color::Clear());
    AddRenderer("layer3", {0, 0, 0}).GetGameObject().SetLayer(3);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown", "layer3"}));
    // Clearing bit 3 of the mask removes the renderer on layer 3, which the default view still
    // showed.
    EXPECT_EQ(DrawOrder(TestView(~(1u << 3))), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderListTests, SimpleQuadProjectsToScreenPixelsWithFlipAroundPivot)
{
    auto& renderer = AddRenderer("r", {1, 2, 0});
    auto quads = RenderList::BuildQuads(renderer, TestView());
    ASSERT_EQ(quads.size(), 1u);
    // The centre is at (600, 700) and the sprite reaches 50 pixels each way, giving (550, 650) to
    // (650, 750). Screen y grows upwards while v grows downwards, hence v = 1 at the bottom.
    EXPECT_EQ(Vector3(quads[0].Corners[0]), Vector3(550, 650, 0));
    EXPECT_EQ(Vector3(quads[0].Corners[2]), Vector3(650, 750, 0));
    EXPECT_EQ(Vector3(quads[0].Uvs[0]), Vector3(0, 1, 0)) << "bottom-left samples the picture's bottom row";

    auto sprite = MakeSprite("pivoted");
    // With the pivot at the bottom left, corner 0 sits on the pivot at (600, 700). Flipping leaves
    // it there and swings corner 1 from x = 700 to 500.
    std::const_pointer_cast<Sprite>(sprite)->Pivot = {0.0f, 0.0f};
    renderer.SetSprite(sprite);
    renderer.SetFlipX(true);
    quads = RenderList::BuildQuads(renderer, TestView());
    EXPECT_EQ(Vector3(quads[0].Corners[0]), Vector3(600, 700, 0));
    EXPECT_EQ(Vector3(quads[0].Corners[1]), Vector3(500, 700, 0)) << "mirrored to the left of the pivot";
}

TEST_F(RenderListTests, SlicedKeepsBordersAndStretchesTheMiddle)
{
    auto& renderer = AddRenderer("s", {0, 0, 0});
    // The border runs left 10, bottom 20, right 30, top 40. The 4 by 2 unit area covers pixels 300
    // to 700 and 400 to 600.
    renderer.SetSprite(MakeSprite("s", {100, 100}, {10, 20, 30, 40}));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({4.0f, 2.0f});
    auto quads = RenderList::BuildQuads(renderer, TestView());
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left patch: 0.1 x 0.2 world units at the rectangle's corner (-2, -1).
    EXPECT_EQ(Vector3(quads[0].Corners[0]), Vector3(300, 400, 0));
    EXPECT_EQ(Vector3(quads[0].Corners[2]), Vector3(310, 420, 0));
    EXPECT_EQ(Vector3(quads[0].Uvs[0]), Vector3(0, 1, 0));
    // The left border is 10 of 100 pixels, so u is 0.1; the bottom one is 20 of 100, so v is 1 -
    // 0.2 = 0.8.
    EXPECT_EQ(Vector3(quads[0].Uvs[2]), Vector3(0.1f, 0.8f, 0));
    // Centre patch stretches between the borders.
    EXPECT_EQ(Vector3(quads[4].Corners[0]), Vector3(310, 420, 0));
    // The far corner is the area's corner less the right and top borders: 700 - 30 and 600 - 40.
    // Its texture coordinates are 1 - 0.3 and 0.4.
    EXPECT_EQ(Vector3(quads[4].Corners[2]), Vector3(670, 560, 0));
    EXPECT_EQ(Vector3(quads[4].Uvs[2]), Vector3(0.7f, 0.4f, 0));
}

TEST_F(RenderListTests, SlicedBordersShrinkWhenTheAreaIsSmallerThanThem)
{
    auto& renderer = AddRenderer("s", {0, 0, 0});
    // Left and right borders need 100 pixels but the area is 50 wide, so both are halved to 20 and
    // 30. Nothing is left for the middle, and without top or bottom borders there is a single row.
    renderer.SetSprite(MakeSprite("s", {100, 100}, {40, 0, 60, 0}));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize({0.5f, 1.0f});
    auto quads = RenderList::BuildQuads(renderer, TestView());
    ASSERT_EQ(quads.size(), 2u) << "the empty middle column is dropped";
    EXPECT_NEAR(quads[0].Corners[1].x - quads[0].Corners[0].x, 20.0f, 1e-3f);
    EXPECT_NEAR(quads[1].Corners[1].x - quads[1].Corners[0].x, 30.0f, 1e-3f);
}

TEST_F(RenderListTests, TiledRepeatsTheSpriteAndCutsTheLastTile)
{
    auto& renderer = AddRenderer("t", {0, 0, 0});
    renderer.SetDrawMode(SpriteDrawMode::Tiled);
    // A width of 2.5 holds two whole one-unit tiles and half a third. The last is 50 pixels wide
    // and samples only up to u = 0.5, so it is cut rather than squeezed.
    renderer.SetSize({2.5f, 1.0f});
    auto quads = RenderList::BuildQuads(renderer, TestView());
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[2].Corners[1].x - quads[2].Corners[0].x, 50.0f, 1e-3f);
    EXPECT_NEAR(quads[2].Uvs[1].x, 0.5f, 1e-5f);
}

TEST_F(RenderListTests, InsideMaskRenderersClipToMasksCoveringTheirOrder)
{
    auto& inside = AddRenderer("inside", {0, 0, 0}, "Default", 5);
    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    AddRenderer("plain", {0, 0, 0}, "Default", 6);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"plain"})) << "no mask: nothing of it shows";

    auto& maskObject = GameObject::Create("mask");
    maskObject.GetTransform().SetPosition({1, 0, 0});
    auto& mask = maskObject.AddComponent<SpriteMask>();
    mask.SetSprite(MakeSprite("m"));
    mask.SetCustomRangeActive(true);
    // The range leaves out its back order and includes its front one, so 4 to 5 covers just order
    // 5 on this layer.
    mask.SetBackSortingOrder(4);
    mask.SetFrontSortingOrder(5);

    RenderList list;
    list.AddWorld(*Runtime, TestView());
    ASSERT_EQ(list.Size(), 2u);
    const RenderItem& item = list.Items()[0];
    EXPECT_EQ(item.Source, "inside");
    EXPECT_TRUE(item.Clipped);
    ASSERT_EQ(item.ClipRects.size(), 1u);
    // The mask's centre is at pixel (600, 500) and it is 100 pixels wide and high, so its
    // rectangle starts at (550, 450).
    EXPECT_EQ(item.ClipRects[0], Rect(550, 450, 100, 100));
    EXPECT_FALSE(list.Items()[1].Clipped);

    // Back and front are now both 4, so no order is covered and the renderer disappears as if
    // there were no mask.
    mask.SetFrontSortingOrder(4);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"plain"})) << "out of the mask's range";
}

TEST_F(RenderListTests, BurstDrawsWhilePlayingAndDestroysItselfAfterItsDuration)
{
    auto& object = GameObject::Create("burst");
    auto& burst = object.AddComponentWith<ParticleBurst>(
        [](ParticleBurst& b)
        {
            b.SetDuration(0.5f);
            b.SetCount(8);
            b.SetDestroyOnFinish(true);
        });
    EXPECT_TRUE(burst.IsPlaying());
    StepFrames(1, 0.1f);
    RenderList list;
    list.AddWorld(*Runtime, TestView());
    ASSERT_EQ(list.Size(), 1u);
    // The whole burst is one render item with a quad for each of its 8 particles.
    EXPECT_EQ(list.Items()[0].Quads.size(), 8u);
    EXPECT_LT(list.Items()[0].Tint.a, 1.0f) << "fades as it plays";

    // The reference reads as empty once the object is destroyed, so it can be asked afterwards,
    // when the plain references above must not be used.
    Ref<GameObject> ref(object);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(ref.Get()) << "still within its duration";
    // Four steps made 0.4 seconds; two more make 0.6, so float rounding near exactly 0.5 cannot
    // decide the result.
    StepFrames(2, 0.1f);
    EXPECT_FALSE(ref.Get());
}

TEST_F(RenderListTests, LoopingBurstKeepsPlaying)
{
    auto& burst = GameObject::Create("loop").AddComponentWith<ParticleBurst>(
        [](ParticleBurst& b)
        {
            b.SetDuration(0.25f);
            b.SetLoop(true);
            b.SetDestroyOnFinish(true);
        });
    // One second is four times the duration. Looping wins over destroy-on-finish, and the play
    // time wraps to stay below 0.25.
    StepFrames(10, 0.1f);
    EXPECT_TRUE(burst.IsAlive());
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_LT(burst.Time(), 0.25f);
    // Stopping takes effect in the next list built, with no frame step in between.
    burst.Stop();
    RenderList list;
    list.AddWorld(*Runtime, TestView());
    EXPECT_EQ(list.Size(), 0u);
}
} // namespace
