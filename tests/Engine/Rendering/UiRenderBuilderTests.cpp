/*
 * Checks how UI graphics become render items: filled, sliced and plain images, rich and wrapped
 * text, lines, clipping, and the place of the UI within a whole frame. Tests of one graphic call
 * UiRenderBuilder's AddImage, AddText or AddLine with a view that leaves coordinates unchanged,
 * then measure the quads with the area and centroid helpers. Tests of visibility and clipping go
 * through AddUi, which gathers the graphics in the scene itself. The last test uses FrameBuilder
 * to combine world and UI. Expected pixels are worked out from the screen centre at (540, 960).
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/UiRenderBuilder.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectMask2D.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextSpriteAsset.h"
#include "engine/Ui/UiLineRenderer.h"
#include "engine/Ui/UiMaterial.h"
#include "engine/Ui/WorldText.h"

namespace
{
using namespace Engine;

RenderView ScreenView()
{
    RenderView view;
    // The projection returns its input, so expected corners can be written straight in UI pixels.
    view.WorldToScreen = [](const Vector3& p) { return p; };
    return view;
}

SpritePtr MakeSprite(const char* name, SpriteBorder border = {})
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Size = {100, 100};
    sprite->PixelsPerUnit = 100;
    sprite->Border = border;
    sprite->Painter = "Rect";
    return sprite;
}

// Uses the shoelace formula: a 10 by 10 square sums to 200 and halves to 100. The absolute value
// makes the winding irrelevant, and a triangle stored with its last corner repeated works too,
// since the repeated edge adds zero.
float Area(const RenderQuad& q)
{
    float sum = 0.0f;
    for (size_t i = 0; i < 4; ++i)
    {
        const Vector2 a = q.Corners[i];
        const Vector2 b = q.Corners[(i + 1) % 4];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) * 0.5f;
}

// Quads are simply added up, so overlapping ones count twice; a match with the expected area
// therefore also speaks against overlaps.
float TotalArea(const RenderItem& item)
{
    float total = 0.0f;
    for (const auto& q : item.Quads)
    {
        total += Area(q);
    }
    return total;
}

// Averages the quads' centres weighted by area, so that a thin sliver does not pull as hard as a
// large piece. Without any area it returns a zero vector instead of dividing by zero.
Vector2 Centroid(const RenderItem& item)
{
    Vector2 weighted;
    float total = 0.0f;
    for (const auto& q : item.Quads)
    {
        const float a = Area(q);
        // Radial cuts can produce triangles, stored with corner 3 equal to corner 2. Averaging
        // four corners would count that point twice and shift the centre, so only three are used.
        const bool triangle = q.Corners[2] == q.Corners[3];
        Vector2 c;
        for (size_t i = 0; i < (triangle ? 3u : 4u); ++i)
        {
            c += q.Corners[i] / (triangle ? 3.0f : 4.0f);
        }
        weighted += c * a;
        total += a;
    }
    return total > 0.0f ? weighted / total : Vector2();
}

class UiRenderBuilderTests : public Testing::UiFixture
{
protected:
    // Runs the builder for one image alone, into a new vector, so a second call after a property
    // change starts from nothing.
    std::vector<RenderItem> Draw(const Image& image)
    {
        std::vector<RenderItem> items;
        UiRenderBuilder::AddImage(image, ScreenView(), items);
        return items;
    }
    std::vector<RenderItem> Draw(const Text& text)
    {
        std::vector<RenderItem> items;
        UiRenderBuilder::AddText(text, ScreenView(), items);
        return items;
    }
};

TEST_F(UiRenderBuilderTests, ImageCoversItsRectInScreenPixels)
{
    auto& image = MakeImage("Plain", nullptr, {100, -200});
    auto items = Draw(image);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Kind, RenderItemKind::Fill) << "no sprite: a plain rectangle";
    // The rectangle is 100 pixels square around (540 + 100, 960 - 200) = (640, 760), so its
    // corners are at 590 and 690, and 710 and 810.
    EXPECT_EQ(Vector3(items[0].Quads[0].Corners[0]), Vector3(590, 710, 0));
    EXPECT_EQ(Vector3(items[0].Quads[0].Corners[2]), Vector3(690, 810, 0));

    image.SetSprite(MakeSprite("Icon"));
    image.SetColor(Color(1, 0, 0, 0.5f));
    items = Draw(image);
    EXPECT_EQ(items[0].Kind, RenderItemKind::Sprite);
    EXPECT_EQ(items[0].Tint, Color(1, 0, 0, 0.5f));
}

TEST_F(UiRenderBuilderTests, LinearFillsCutFromTheirOrigin)
{
    auto& image = MakeImage("Bar");
    image.SetSprite(MakeSprite("Bar"));
    image.SetType(ImageType::Filled);
    // Origin 0 is the left or bottom edge and origin 1 the right or top. A quarter fill from the
    // right keeps x from 565 to 590, and its texture starts at u = 0.75, so the picture is cut and
    // not squeezed.
    const struct
    {
        FillMethod Method;
        int Origin;
        float Amount;
        Rect Expected;
        float U0;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {490, 910, 25, 100}, 0.0f},
        {FillMethod::Horizontal, 1, 0.25f, {565, 910, 25, 100}, 0.75f},
        {FillMethod::Vertical, 0, 0.5f, {490, 910, 100, 50}, 0.0f},
        {FillMethod::Vertical, 1, 0.5f, {490, 960, 100, 50}, 0.0f},
    };
    for (const auto& c : cases)
    {
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        image.SetFillAmount(c.Amount);
        auto items = Draw(image);
        ASSERT_EQ(items.size(), 1u);
        ASSERT_EQ(items[0].Quads.size(), 1u);
        const auto& q = items[0].Quads[0];
        EXPECT_EQ(Rect::MinMax(q.Corners[0], q.Corners[2]), c.Expected) << static_cast<int>(c.Method) << c.Origin;
        EXPECT_NEAR(q.Uvs[0].x, c.U0, 1e-5f);
    }
    // A zero fill produces no item at all, rather than one with empty quads.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Draw(image).empty());
}

TEST_F(UiRenderBuilderTests, RadialFillsSweepTheirShareOfTheRect)
{
    auto& image = MakeImage("Dial");
    image.SetType(ImageType::Filled);
    // The full rectangle has 10000 square pixels. For Radial360, origin 0 is the bottom and 2 the
    // top: clockwise from the bottom, half a turn fills the left side; a quarter turn from the top
    // fills the upper right. Radial90 with origin 0 turns about the bottom left corner, so half of
    // its sweep leaves the triangle above or below the diagonal.
    const struct
    {
        FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        float ExpectedArea;
        Vector2 CentroidSide; // the sign of the filled part's offset from the centre
    } cases[] = {
        {FillMethod::Radial360, 0, true, 0.5f, 5000.0f, {-1, 0}},
        {FillMethod::Radial360, 0, false, 0.5f, 5000.0f, {1, 0}},
        {FillMethod::Radial360, 2, true, 0.25f, 2500.0f, {1, 1}},
        {FillMethod::Radial360, 1, true, 1.0f, 10000.0f, {0, 0}},
        {FillMethod::Radial180, 0, true, 0.5f, 5000.0f, {-1, 0}},
        {FillMethod::Radial90, 0, true, 0.5f, 5000.0f, {-1, 1}},
        {FillMethod::Radial90, 0, false, 0.5f, 5000.0f, {1, -1}},
    };
    for (const auto& c : cases)
    {
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        image.SetFillClockwise(c.Clockwise);
        image.SetFillAmount(c.Amount);
        auto items = Draw(image);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(TotalArea(items[0]), c.ExpectedArea, 1.0f) << static_cast<int>(c.Method) << " " << c.Origin;
        // Area alone cannot tell which side was filled, so the centroid is compared with the
        // rectangle's centre as well.
        const Vector2 offset = Centroid(items[0]) - Vector2(540, 960);
        for (int axis = 0; axis < 2; ++axis)
        {
            const float value = axis == 0 ? offset.x : offset.y;
            const float side = axis == 0 ? c.CentroidSide.x : c.CentroidSide.y;
            // A zero side means symmetry on that axis, allowing half a pixel. Otherwise the
            // product is positive only on the expected side: the left half has an offset of -25,
            // and times -1 that gives 25.
            if (side == 0.0f)
            {
                EXPECT_NEAR(value, 0.0f, 0.5f) << static_cast<int>(c.Method) << " axis " << axis;
            }
            else
            {
                EXPECT_GT(value * side, 1.0f) << static_cast<int>(c.Method) << " " << c.Origin << " axis " << axis;
            }
        }
    }
}

TEST_F(UiRenderBuilderTests, SlicedBarKeepsItsBordersAndCutsAlongTheFill)
{
    auto& image = MakeImage("Sliced", nullptr, {}, {400, 100});
    image.SetSprite(MakeSprite("Frame", {20, 20, 20, 20}));
    image.SetType(ImageType::Sliced);
    auto items = Draw(image);
    ASSERT_EQ(items[0].Quads.size(), 9u);
    // The corner patch stays 20 pixels wide although the bar is four times as wide as the picture.
    EXPECT_NEAR(items[0].Quads[0].Corners[2].x - items[0].Quads[0].Corners[0].x, 20.0f, 1e-3f);
    // The fill settings also act on a sliced image. The bar runs from x = 340 to 740, so half of
    // it ends at 540, and no corner may lie beyond that.
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    items = Draw(image);
    for (const auto& q : items[0].Quads)
    {
        for (const auto& p : q.Corners)
        {
            EXPECT_LE(p.x, 540.0f + 1e-3f);
        }
    }
    // The area check makes sure the cut removed nothing from the half that remains.
    EXPECT_NEAR(TotalArea(items[0]), 200.0f * 100.0f, 1.0f);
}

TEST_F(UiRenderBuilderTests, RichTextDrawsColouredRunsAndInlineSprites)
{
    auto asset = std::make_shared<TextSpriteAsset>("Icons");
    asset->Add("Coins", MakeSprite("CoinIcon"));
    auto& rect = MakeRect("Label", nullptr, {}, {1000, 100});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(40.0f);
    text.SetSpriteAsset(asset);
    // The tags split the text into an icon and three runs, and take up no width themselves. The
    // spaces beside the coloured number stay with their own runs.
    text.SetText("<sprite name=Coins>Get <color=#FF0000>15</color> now");
    auto items = Draw(text);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Kind, RenderItemKind::Sprite);
    EXPECT_EQ(items[0].Sprite->Name, "CoinIcon");
    EXPECT_EQ(items[1].Text, "Get ");
    EXPECT_EQ(items[2].Text, "15");
    EXPECT_EQ(items[2].Tint, Color(1, 0, 0, 1));
    EXPECT_EQ(items[3].Text, " now");
    EXPECT_FLOAT_EQ(items[1].FontSize, 40.0f);
    // Headless widths: half the font size a character; the line of 1 + 10 characters sits centred.
    const float width = 40.0f + 10.0f * 20.0f;
    // The icon is as wide as the font size, 40, and ten characters of 20 follow, so the line is
    // 240 wide and starts at 540 - 120 = 420.
    EXPECT_NEAR(items[0].Quads[0].Corners[0].x, 540.0f - width / 2.0f, 1e-3f);
    EXPECT_NEAR(items[1].Quads[0].Corners[0].x, items[0].Quads[0].Corners[1].x, 1e-3f) << "runs follow each other";
}

TEST_F(UiRenderBuilderTests, TextWrapsBetweenWordsAndAlignsTheBlock)
{
    auto& rect = MakeRect("Label", nullptr, {}, {120, 300});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20.0f);
    text.SetAlignment(TextAlignment::TopLeft);
    // At 10 pixels a character, 120 pixels hold 12. The first two words and their spaces take 10,
    // so a third word does not fit and moves down. The space before the break stays on the first
    // line, and the newline starts a line of its own.
    text.SetText("aaaa bbbb cccc dddd\nee");
    auto items = Draw(text);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Text, "aaaa bbbb ");
    EXPECT_EQ(items[1].Text, "cccc dddd");
    EXPECT_EQ(items[2].Text, "ee");
    // Corner 3 is the top left one; the rectangle is 300 high, so its top is 150 above the centre.
    EXPECT_NEAR(items[0].Quads[0].Corners[3].y, 960.0f + 150.0f, 1e-3f) << "the first line at the top";
    // The second line's top meets the first line's bottom, with no gap between them.
    EXPECT_NEAR(items[1].Quads[0].Corners[3].y, items[0].Quads[0].Corners[0].y, 1e-3f);
    for (const auto& item : items)
    {
        // Left alignment puts each line at the rectangle's edge, 540 - 60 = 480.
        EXPECT_NEAR(item.Quads[0].Corners[0].x, 480.0f, 1e-3f) << item.Text;
    }
    text.SetOverflow(HorizontalOverflow::Overflow);
    // With overflow allowed the width no longer breaks lines, so just the explicit newline splits
    // the text.
    EXPECT_EQ(Draw(text).size(), 2u);
}

TEST_F(UiRenderBuilderTests, LineDrawsABandPerSegment)
{
    auto& rect = MakeRect("Path");
    auto& line = rect.GetGameObject().AddComponent<UiLineRenderer>();
    line.SetThickness(10.0f);
    // Points are relative to the rectangle's centre. The doubled point makes a segment without
    // length, which has no direction to build a band from.
    line.SetPoints({{0, 0}, {100, 0}, {100, 0}, {100, 50}});
    std::vector<RenderItem> items;
    UiRenderBuilder::AddLine(line, ScreenView(), items);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].Quads.size(), 2u) << "the repeated point adds nothing";
    // Each band extends half the thickness past both ends, so a length of 100 becomes 110 and the
    // bands meet in a filled corner. That puts corner 0 at (540 - 5, 960 - 5).
    EXPECT_NEAR(Area(items[0].Quads[0]), 110.0f * 10.0f, 0.1f);
    EXPECT_EQ(Vector3(items[0].Quads[0].Corners[0]), Vector3(535, 955, 0));
    EXPECT_NEAR(Area(items[0].Quads[1]), 60.0f * 10.0f, 0.1f);
    line.SetPoints({{0, 0}});
    // Emptied first, so the check shows that a single point adds nothing.
    items.clear();
    UiRenderBuilder::AddLine(line, ScreenView(), items);
    EXPECT_TRUE(items.empty());
}

TEST_F(UiRenderBuilderTests, GreyMaterialHiddenAndFadedGraphics)
{
    auto& image = MakeImage("Locked");
    auto grey = UiMaterial::Create("Grey");
    grey->SetGrayscale(true);
    image.SetMaterial(grey);
    EXPECT_TRUE(Draw(image)[0].Grey);

    auto& faded = MakeImage("Faded", nullptr, {300, 0});
    // The alpha sits on the group and not on the image, so the builder must take the group into
    // account to leave the image out.
    faded.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    auto& disabled = MakeImage("Disabled", nullptr, {-300, 0});
    disabled.SetEnabled(false);
    RenderList list;
    UiRenderBuilder::AddUi(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].Source, "Locked");
}

TEST_F(UiRenderBuilderTests, ScrollContentShowsOnlyInsideItsViewport)
{
    auto& scrollRect = MakeRect("Scroll", nullptr, {}, {400, 400});
    auto& scroll = scrollRect.GetGameObject().AddComponent<ScrollView>();
    auto& viewport = MakeRect("Viewport", &scrollRect, {}, {400, 200});
    auto& content = MakeRect("Content", &viewport, {}, {400, 1000});
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    MakeImage("Inside", &content, {0, 0});
    // This image lies wholly below the viewport but is still listed: scrolled-out content is
    // hidden by its clip rectangle and not by leaving it out.
    MakeImage("Below", &content, {0, -400});
    // Placed at the same offset but outside the scroll view, so a clip on it would mean clipping
    // goes by position instead of by parent.
    MakeImage("Outside", nullptr, {0, -400});

    RenderList list;
    UiRenderBuilder::AddUi(list);
    std::vector<std::string> shown;
    for (const auto& item : list.Items())
    {
        shown.push_back(item.Source);
        if (item.Source == "Outside")
        {
            EXPECT_FALSE(item.Clipped);
            continue;
        }
        ASSERT_TRUE(item.Clipped) << item.Source;
        ASSERT_EQ(item.ClipRects.size(), 1u);
        // The 400 by 200 viewport is centred on (540, 960), which gives x from 340 and y from 860.
        // The larger scroll rectangle and the content play no part.
        EXPECT_EQ(item.ClipRects[0], Rect(340, 860, 400, 200));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Inside", "Below", "Outside"}));
}

TEST_F(UiRenderBuilderTests, AMaskClipsItsSubtreeAndNestedMasksIntersect)
{
    auto& maskRect = MakeRect("Mask", nullptr, {}, {400, 200});
    auto& mask = maskRect.GetGameObject().AddComponent<RectMask2D>();
    MakeImage("Inside", &maskRect, {0, -200});
    // The inner mask spans x from 440 to 840 and y from 760 to 1160, and the outer one 340 to 740
    // and 860 to 1060. They share 440 to 740 and 860 to 1060, which is 300 by 200.
    auto& inner = MakeRect("Inner", &maskRect, {100, 0}, {400, 400});
    inner.GetGameObject().AddComponent<RectMask2D>();
    MakeImage("Nested", &inner, {});
    MakeImage("Outside", nullptr, {0, -400});

    // Rebuilds the UI on each call, so the later change to the mask is seen. The two special
    // results differ on purpose: negative ones mean drawn without a clip, zeros mean not drawn, so
    // a missing image cannot pass as an unclipped one.
    const auto clipOf = [](const std::string& source)
    {
        RenderList list;
        UiRenderBuilder::AddUi(list);
        for (const auto& item : list.Items())
        {
            if (item.Source == source)
            {
                return item.Clipped ? item.ClipRects.at(0) : Rect(-1, -1, -1, -1);
            }
        }
        return Rect(0, 0, 0, 0);
    };
    EXPECT_EQ(clipOf("Inside"), Rect(340, 860, 400, 200));
    EXPECT_EQ(clipOf("Nested"), Rect(440, 860, 300, 200)) << "inside both masks";
    EXPECT_EQ(clipOf("Outside"), Rect(-1, -1, -1, -1)) << "not under a mask";
    mask.SetEnabled(false);
    EXPECT_EQ(clipOf("Inside"), Rect(-1, -1, -1, -1)) << "a disabled mask clips nothing";
}

TEST_F(UiRenderBuilderTests, FrameDrawsTheWorldThenTheUi)
{
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetBackgroundColor(Color::Blue());
    auto& sprite = GameObject::Create("WorldSprite").AddComponent<SpriteRenderer>();
    sprite.SetSprite(MakeSprite("W"));
    auto& behind = GameObject::Create("Behind").AddComponent<SpriteRenderer>();
    behind.SetSprite(MakeSprite("B"));
    // The camera is at z = -10 looking towards larger z, so this sprite is behind it and must be
    // absent from the order below.
    behind.GetTransform().SetPosition({0, 0, -20});
    auto& label = GameObject::Create("Label").AddComponent<WorldText>();
    label.SetText("+5");
    // The label is created after the sprite, so only its lower sorting order can put it first;
    // world text is sorted together with sprites.
    label.SetSortingOrder(-1);
    MakeImage("Button");

    RenderList list;
    Color clear;
    // Build fills both the list and the clear colour, which comes from the camera's background.
    FrameBuilder::Build(*Runtime, list, clear);
    EXPECT_EQ(clear, Color::Blue());
    std::vector<std::string> order;
    for (const auto& item : list.Items())
    {
        order.push_back(item.Source);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Label", "WorldSprite", "Button"}));
    EXPECT_EQ(list.Items()[0].Text, "+5");
}
} // namespace
