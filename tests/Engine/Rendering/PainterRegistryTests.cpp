/*
 * Checks that a sprite's painter name selects the code that fills its pixels, and that the
 * resulting canvas has the right size, colours and edge coverage. Most tests build a sprite with
 * MakeSprite, pass it to PainterRegistry::Paint and read single pixels back. Painters are
 * registered through static calls under names of the tests' own. The last test instead watches the
 * log while components take sprites.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/BasicPainters.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/Image.h"

namespace
{
using namespace Engine;

// The one string becomes both the sprite's name and its painter key, which is why the expected log
// message further down shows it twice.
Sprite MakeSprite(const char* painter, Color color, Vector2 size = {64, 64})
{
    Sprite sprite;
    sprite.Name = painter;
    sprite.Painter = painter;
    sprite.BaseColor = color;
    sprite.Size = size;
    return sprite;
}

TEST(PainterRegistryTests, BasicPaintersFillTheirShapes)
{
    const Color red = Color::Red();
    auto rect = PainterRegistry::Paint(MakeSprite("Rect", red, {30, 20}));
    EXPECT_EQ(rect.Width(), 30);
    EXPECT_EQ(rect.Height(), 20);
    EXPECT_EQ(rect.GetPixel(0, 0), red);
    // Pixel (29, 19) is the last one of a 30 by 20 canvas, so the fill has to reach the far
    // corner.
    EXPECT_EQ(rect.GetPixel(29, 19), red);

    auto circle = PainterRegistry::Paint(MakeSprite("Circle", red));
    EXPECT_EQ(circle.GetPixel(32, 32), red);
    // The corner is about 45 pixels from the centre, well outside the radius of 32.
    EXPECT_EQ(circle.GetPixel(0, 0).a, 0.0f) << "corners stay transparent";
}

TEST(PainterRegistryTests, GearHasTeethAroundTheRimAndAHole)
{
    PainterRegistry::Register("Gear6", BasicPainters::Gear(6, 0.25f, 0.2f));
    auto gear = PainterRegistry::Paint(MakeSprite("Gear6", Color::White(), {128, 128}));
    const float centre = 64.0f;
    const float rimRadius = 64.0f * 0.9f; // between the root circle and the tips
    int solid = 0;
    int empty = 0;
    // Samples lie 5 degrees apart on a ring of 57.6 pixels radius, which stays inside the 128
    // pixel canvas and crosses teeth and gaps in turn.
    for (int step = 0; step < 72; ++step)
    {
        const float angle = static_cast<float>(step) * 6.2831853f / 72.0f;
        const int x = static_cast<int>(centre + std::cos(angle) * rimRadius);
        const int y = static_cast<int>(centre + std::sin(angle) * rimRadius);
        (gear.GetPixel(x, y).a > 0.5f ? solid : empty)++;
    }
    // The limits are loose on purpose of shape, not count: truncating to whole pixels and soft
    // edges can move single samples between the two groups.
    EXPECT_GT(solid, 6) << "teeth reach past the root circle";
    EXPECT_GT(empty, 6) << "gaps between the teeth";
    EXPECT_EQ(gear.GetPixel(64, 64).a, 0.0f) << "the hole";
    // This pixel is 35 from the centre, about 0.55 of the outer radius, so it lies between the
    // hole and the teeth.
    EXPECT_GT(gear.GetPixel(64, 64 + 35).a, 0.99f) << "the body";
}

TEST(PainterRegistryTests, CustomPaintersReplaceAndUnknownOnesShowMagenta)
{
    PainterRegistry::Register("TestCell", [](PixelCanvas& canvas, const Sprite&) { canvas.Fill(Color::Blue()); });
    EXPECT_TRUE(PainterRegistry::Contains("TestCell"));
    EXPECT_EQ(PainterRegistry::Paint(MakeSprite("TestCell", Color::Red())).GetPixel(5, 5), Color::Blue());
    // Registering an existing name replaces its painter. Both painters ignore the sprite's red, so
    // the colour read back tells which one ran.
    PainterRegistry::Register("TestCell", [](PixelCanvas& canvas, const Sprite&) { canvas.Fill(Color::Green()); });
    EXPECT_EQ(PainterRegistry::Paint(MakeSprite("TestCell", Color::Red())).GetPixel(5, 5), Color::Green());

    // Two fallbacks meet here: a zero size still gives a canvas one pixel wide, and an unknown
    // name paints opaque magenta instead of the sprite's red.
    auto missing = PainterRegistry::Paint(MakeSprite("NoSuchPainter", Color::Red(), {0, 0}));
    EXPECT_EQ(missing.Width(), 1);
    EXPECT_EQ(missing.GetPixel(0, 0), Color(1, 0, 1, 1));
}

TEST(PainterRegistryTests, BlendingKeepsCoverageAndMixesColours)
{
    PixelCanvas canvas(4, 4);
    // The right edge at 1.5 covers half of pixel 1, so that pixel gets an alpha of 0.5.
    canvas.FillRect(0.0f, 0.0f, 1.5f, 1.0f, Color::White());
    EXPECT_EQ(canvas.GetPixel(0, 0), Color::White());
    EXPECT_NEAR(canvas.GetPixel(1, 0).a, 0.5f, 0.01f);
    canvas.Fill(Color::Black());
    // Half-transparent white over opaque black mixes to 0.5 in colour, while the alpha stays at 1.
    canvas.BlendPixel(2, 2, Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(canvas.GetPixel(2, 2).r, 0.5f, 0.01f);
    EXPECT_EQ(canvas.GetPixel(2, 2).a, 1.0f);
}

#ifndef NDEBUG
// Compiled only when NDEBUG is not defined, so builds with it have neither this fixture nor its
// test.
class PainterCheckTests : public Testing::RuntimeFixture
{
};

TEST_F(PainterCheckTests, ASpriteWithAnUnknownPainterIsAnErrorOnceWhenARendererOrAnImageTakesIt)
{
    auto& object = GameObject::Create("Icons", *Scene);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& image = object.AddComponent<Image>();
    renderer.SetSprite(std::make_shared<Sprite>(MakeSprite("Circle", Color::Red())));
    // A default-built sprite and a null pointer must both pass without a message.
    image.SetSprite(std::make_shared<Sprite>(Sprite{}));
    image.SetSprite(nullptr);
    EXPECT_TRUE(Log->Entries().empty());

    renderer.SetSprite(std::make_shared<Sprite>(MakeSprite("NoSuchPainterForCheck", Color::Red())));
    // This is a separate sprite object on another component type, yet the log must hold one
    // message, so a repeated unknown name is not reported per object.
    image.SetSprite(std::make_shared<Sprite>(MakeSprite("NoSuchPainterForCheck", Color::Red())));
    EXPECT_EQ(
        Log->Messages(LogLevel::Error),
        std::vector<std::string>{"Unknown sprite painter 'NoSuchPainterForCheck' (sprite 'NoSuchPainterForCheck')."});
}
#endif
} // namespace
