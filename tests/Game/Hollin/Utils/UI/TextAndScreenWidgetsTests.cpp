/*
 * Checks the label, scrolling, safe area and raycast block widgets against the values they leave
 * on the engine's rects, texts and materials. Time-driven widgets are moved on with StepFrames and
 * chosen frame lengths, so the expected steps and offsets can be worked out by hand. Two kinds of
 * shared state matter: a material handed to a scrolling widget must stay untouched, and the
 * raycast block has one global instance that follows creation and destruction.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/TiledBackground.h"
#include "Hollin/Utils/UI/GLYAutoSize.h"
#include "Hollin/Utils/UI/LabelAutoWidthScaller.h"
#include "Hollin/Utils/UI/LabelDotsAnimation.h"
#include "Hollin/Utils/UI/LabelWithChangedEvent.h"
#include "Hollin/Utils/UI/MaterialOffsetScroller.h"
#include "Hollin/Utils/UI/RectTransformSizeChangedHandler.h"
#include "Hollin/Utils/UI/SafeAreaHelper.h"
#include "Hollin/Utils/UI/SimpleRaycastBlock.h"
#include "Hollin/Utils/UI/UISafeArea.h"
#include "Support/UiFixture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

using namespace Hollin::Utils;
using Engine::Vector2;

namespace
{
class TextAndScreenWidgetsTests : public Testing::UiFixture
{
};

// Builds the tail LabelDotsAnimation is expected to write: visible dots, then dots in a fully
// transparent colour, so the total number of dots stays the same. Neither count may be negative,
// as the cast to size_t would turn -1 into a huge length.
std::string Dots(int visible, int hidden)
{
    return std::string(static_cast<size_t>(visible), '.') + "<color=#00000000>" +
           std::string(static_cast<size_t>(hidden), '.') + "</color>";
}
} // namespace

TEST_F(TextAndScreenWidgetsTests, LabelsFitTheirWidthAndRaiseOnEveryWrite)
{
    Engine::RectTransform& rect = MakeRect("Price", nullptr, {}, {10, 40});
    auto& label = rect.GetGameObject().AddComponent<GLYAutoSize>();
    int changes = 0;
    (void)label.TextChanged.Add([&] { ++changes; });
    label.SetText("1000 coins");
    EXPECT_FLOAT_EQ(rect.Width(), label.PreferredWidth());
    EXPECT_GT(rect.Width(), 10.0f);
    EXPECT_FLOAT_EQ(rect.Height(), 40.0f);
    EXPECT_EQ(changes, 1);

    auto& plainRect = MakeRect("Hint");
    auto& changed = plainRect.GetGameObject().AddComponent<LabelWithChangedEvent>();
    int writes = 0;
    (void)changed.TextChanged.Add([&] { ++writes; });
    changed.SetText("same");
    changed.SetText("same");
    EXPECT_EQ(writes, 2);

    Engine::RectTransform& scaledRect = MakeRect("Scaled", nullptr, {}, {5, 30});
    auto& text = scaledRect.GetGameObject().AddComponent<Engine::Text>();
    // The text is set before the component is added because the first fit happens when the
    // component is enabled.
    text.SetText("a rather long caption");
    auto& scaller = scaledRect.GetGameObject().AddComponent<LabelAutoWidthScaller>();
    EXPECT_FLOAT_EQ(scaledRect.Width(), text.PreferredWidth()) << "resized at enable";
    StepFrames(1);
    EXPECT_EQ(text.Overflow(), Engine::HorizontalOverflow::Overflow);
    text.SetText("short");
    scaller.Resize();
    EXPECT_FLOAT_EQ(scaledRect.Width(), text.PreferredWidth());
}

TEST_F(TextAndScreenWidgetsTests, DotsAnimationAlwaysWritesOneDotMoreThanItsCount)
{
    Engine::RectTransform& rect = MakeRect("Loading");
    auto& label = rect.GetGameObject().AddComponent<Engine::Text>();
    auto& dots = rect.GetGameObject().AddComponentWith<LabelDotsAnimation>(
        [&](LabelDotsAnimation& d)
        {
            d.SetLabel(label);
            d.SetDelay(0.5f);
        });
    // A frame of zero length lets the animation start without using up any of its delay.
    StepFrames(1, 0.0f);
    EXPECT_EQ(label.GetText(), Dots(0, 4)) << "started with no message";
    dots.SetMessage("Loading");
    std::vector<std::string> seen{label.GetText()};
    for (int i = 0; i < 5; ++i)
    {
        // Two frames of 0.25 s make up one delay of 0.5 s, so each pass advances by one step.
        // Visible dots run 0, 1, 2, 3 and then back to 0, with at least one of the four hidden.
        StepFrames(2, 0.25f);
        seen.push_back(label.GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading" + Dots(0, 4), "Loading" + Dots(1, 3), "Loading" + Dots(2, 2),
                                              "Loading" + Dots(3, 1), "Loading" + Dots(0, 4), "Loading" + Dots(1, 3)}));

    dots.SetDotsCount(0);
    dots.SetMessage("Wait");
    EXPECT_EQ(label.GetText(), "Wait" + Dots(0, 1));
    StepFrames(2, 0.25f);
    EXPECT_EQ(label.GetText(), "Wait" + Dots(0, 1));

    dots.SetEnabled(false);
    dots.SetEnabled(true);
    std::string stopped = label.GetText();
    StepFrames(4, 0.25f);
    EXPECT_EQ(label.GetText(), stopped) << "enabling again does not restart it";
}

TEST_F(TextAndScreenWidgetsTests, ScrollersWrapTheirOffsets)
{
    Engine::Image& image = MakeImage("Stripes");
    auto shared = Engine::UiMaterial::Create("Stripes");
    image.SetMaterial(shared);
    auto& scroller = image.GetGameObject().AddComponentWith<MaterialOffsetScroller>([&](MaterialOffsetScroller& s)
                                                                                    { s.SetImage(image); });
    EXPECT_NE(image.Material(), shared) << "scrolls its own copy";
    // Ten seconds in all bring the offset to a whole number, which float rounding may leave just
    // below 1 instead of wrapping to 0; either is accepted.
    StepFrames(20, 0.5f);
    float x = scroller.CurrentOffset().x;
    EXPECT_TRUE(std::fabs(x) < 1e-4f || std::fabs(x - 1.0f) < 1e-4f) << x;
    scroller.SetOffsetSpeed({-0.3f, 0.0f});
    // With the dividend's sign -0.3 stays -0.3, where a floored remainder would give 0.7; the
    // accepted range is therefore above -1 and up to 0.
    StepFrames(1, 1.0f);
    EXPECT_LE(scroller.CurrentOffset().x, 0.0f) << "the remainder keeps the dividend's sign";
    EXPECT_GT(scroller.CurrentOffset().x, -1.0f);
    // Held before the scroller is destroyed, so the test can still ask the material whether it
    // went along with it.
    auto copy = image.Material();
    Engine::Object::Destroy(&scroller);
    StepFrames(1);
    EXPECT_FALSE(copy->IsAlive());

    Engine::Image& tiles = MakeImage("Tiles");
    auto& background = tiles.GetGameObject().AddComponentWith<TiledBackground>(
        [&](TiledBackground& b)
        {
            b.SetMaterial(shared);
            b.SetDirection({3, 0});
            b.SetSpeed(0.75f);
        });
    EXPECT_EQ(background.Direction(), Vector2(1, 0));
    StepFrames(1, 0.0f);
    StepFrames(2, 1.0f);
    EXPECT_NEAR(tiles.Material()->MainTextureOffset().x, 0.5f, 1e-5f) << "1.5 wrapped by one";
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0, 0));
    // Too short to normalise, so it turns into a zero direction.
    background.SetDirection({1e-6f, 0});
    EXPECT_EQ(background.Direction(), Vector2(0, 0));
}

TEST_F(TextAndScreenWidgetsTests, SafeAreaAnchorsAndReapplyOnResize)
{
    Engine::RectTransform& both = MakeRect("Both");
    SafeAreaHelper::ApplySafeArea(both, false, false);
    EXPECT_EQ(both.AnchorMin(), Vector2(0.5f, 0.5f));
    both.SetAnchors({0, 0}, {1, 1});
    both.SetOffsetMin({5, 7});
    both.SetOffsetMax({-5, -7});
    // Only the vertical side changes: the y anchors move to the safe area and the y offsets of 7
    // and -7 become 0, while x keeps its anchors and its offsets of 5 and -5.
    SafeAreaHelper::ApplySafeArea(both, true, true);
    EXPECT_EQ(both.AnchorMin(), Vector2(0, 0.014f));
    EXPECT_EQ(both.AnchorMax(), Vector2(1, 0.9725f));
    EXPECT_EQ(both.OffsetMin(), Vector2(5, 0));
    EXPECT_EQ(both.OffsetMax(), Vector2(-5, 0));

    Engine::RectTransform& panel = MakeRect("Panel");
    panel.SetAnchors({0, 0}, {1, 1});
    auto& area = MakeRect("Area").GetGameObject().AddComponentWith<UISafeArea>(
        [&](UISafeArea& a)
        {
            // The panel is listed as both top and bottom, so both its y anchors are set. The
            // handler found on it below was added through UISafeArea, not by the test.
            a.SetTopAnchor({panel});
            a.SetBottomAnchor({panel});
        });
    (void)area;
    auto* handler = panel.GetGameObject().GetComponent<RectTransformSizeChangedHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Changed.Count(), 2u) << "listed twice, subscribed twice";
    EXPECT_EQ(panel.AnchorMin().y, 0.014f);
    // Moves the panel off the safe area; after the size change that follows, the anchors must be
    // back and the offset cleared.
    panel.SetAnchors({0, 0.3f}, {1, 0.6f});
    panel.SetSizeDelta({40, 40});
    EXPECT_EQ(panel.AnchorMin().y, 0.014f);
    EXPECT_EQ(panel.AnchorMax().y, 0.9725f);
    EXPECT_EQ(panel.OffsetMin().y, 0.0f);
    EXPECT_EQ(handler->RectTransform(), &panel);
}

TEST_F(TextAndScreenWidgetsTests, RaycastBlockInstanceReadsAbsentOnceDestroyed)
{
    Engine::GameObject& block = MakeImage("Block").GetGameObject();
    block.SetActive(false);
    auto& first = Engine::GameObject::Create("First").AddComponentWith<SimpleRaycastBlock>([&](SimpleRaycastBlock& b)
                                                                                           { b.SetBlock(block); });
    EXPECT_EQ(SimpleRaycastBlock::Instance(), &first);
    SimpleRaycastBlock::Instance()->Show();
    EXPECT_TRUE(block.ActiveSelf());
    SimpleRaycastBlock::Instance()->Hide();
    EXPECT_FALSE(block.ActiveSelf());
    auto& second = Engine::GameObject::Create("Second").AddComponent<SimpleRaycastBlock>();
    EXPECT_EQ(SimpleRaycastBlock::Instance(), &second) << "the last one created wins";
    // First still exists, yet the instance becomes null and does not fall back to it.
    Engine::Object::Destroy(&second.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(SimpleRaycastBlock::Instance(), nullptr);
}
