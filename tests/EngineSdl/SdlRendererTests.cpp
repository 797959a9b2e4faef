#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Sdl/SdlRenderer.h"

namespace
{
using namespace Engine;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

// A software renderer on its own surface with the game's screen as logical size, as the screenshots draw.
class Target
{
public:
    Target(int width, int height, SdlRenderer::SoftwareResampling resampling = SdlRenderer::SoftwareResampling::Own)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface))
    {
        SDL_RenderSetLogicalSize(_renderer, kScreenWidth, kScreenHeight);
        Drawer = std::make_unique<SdlRenderer>(_renderer, kScreenWidth, kScreenHeight, resampling);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target()
    {
        Drawer.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    [[nodiscard]] std::vector<Uint8> Pixels() const
    {
        const auto* bytes = static_cast<const Uint8*>(_surface->pixels);
        return {bytes, bytes + static_cast<size_t>(_surface->pitch) * static_cast<size_t>(_surface->h)};
    }
    // Red, green, blue of the pixel under a screen point (y up).
    [[nodiscard]] std::vector<int> At(float x, float y) const
    {
        const int px = static_cast<int>(x * static_cast<float>(_surface->w) / kScreenWidth);
        const int py = static_cast<int>((kScreenHeight - y) * static_cast<float>(_surface->h) / kScreenHeight);
        Uint32 pixel = 0;
        std::memcpy(&pixel, static_cast<const Uint8*>(_surface->pixels) + py * _surface->pitch + px * 4, 4);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_GetRGB(pixel, _surface->format, &r, &g, &b);
        return {r, g, b};
    }

    [[nodiscard]] int Width() const { return _surface->w; }
    [[nodiscard]] int Height() const { return _surface->h; }
    // The bytes of a target pixel.
    [[nodiscard]] const Uint8* Pixel(int x, int y) const
    {
        return static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
    }

    std::unique_ptr<SdlRenderer> Drawer;

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

SpritePtr MakeSprite(const char* name, const char* painter, Color color)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Size = {64, 64};
    sprite->Painter = painter;
    sprite->BaseColor = color;
    return sprite;
}

RenderQuad Box(float x, float y, float width, float height)
{
    return {{Vector2(x, y), Vector2(x + width, y), Vector2(x + width, y + height), Vector2(x, y + height)},
            {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}};
}

RenderItem SpriteItem(SpritePtr sprite, RenderQuad quad, Color tint = Color::White())
{
    RenderItem item;
    item.Kind = RenderItemKind::Sprite;
    item.Sprite = std::move(sprite);
    item.Tint = tint;
    item.Quads = {quad};
    return item;
}

RenderItem FillItem(RenderQuad quad, Color tint)
{
    RenderItem item;
    item.Kind = RenderItemKind::Fill;
    item.Tint = tint;
    item.Quads = {quad};
    return item;
}

RenderItem TextItem(const std::string& text, RenderQuad quad)
{
    RenderItem item;
    item.Kind = RenderItemKind::Text;
    item.Text = text;
    item.FontSize = 48.0f;
    item.Quads = {quad};
    return item;
}

// A board of opaque and see-through pictures, panels, a clipped piece and captions.
std::vector<RenderItem> BoardItems()
{
    const auto backdrop = MakeSprite("Backdrop", "Rect", Color(0.2f, 0.3f, 0.4f, 1.0f));
    const auto glass = MakeSprite("Glass", "Rect", Color(1.0f, 1.0f, 1.0f, 0.4f));
    const auto gear = MakeSprite("Gear", "Gear", Color(0.9f, 0.6f, 0.1f, 1.0f));
    const auto coin = MakeSprite("Coin", "Circle", Color(1.0f, 0.8f, 0.2f, 1.0f));
    std::vector<RenderItem> items{SpriteItem(backdrop, Box(0, 0, 1080, 1920))};
    for (int i = 0; i < 6; ++i)
    {
        const float x = 60.0f + 160.0f * static_cast<float>(i);
        items.push_back(SpriteItem(gear, Box(x, 300, 150, 150)));
        items.push_back(SpriteItem(coin, Box(x, 500, 100, 100), Color(1.0f, 1.0f, 1.0f, 0.7f)));
        items.push_back(FillItem(Box(x, 700, 120, 40), Color(0.1f, 0.8f, 0.3f, i % 2 == 0 ? 1.0f : 0.5f)));
    }
    RenderItem turned = SpriteItem(gear, Box(0, 0, 0, 0));
    turned.Quads[0].Corners = {Vector2(540, 900), Vector2(700, 1000), Vector2(600, 1160), Vector2(440, 1060)};
    items.push_back(turned);
    items.push_back(SpriteItem(glass, Box(100, 1200, 880, 300)));
    RenderItem clipped = SpriteItem(backdrop, Box(200, 1300, 700, 400), Color(0.8f, 0.2f, 0.2f, 1.0f));
    clipped.Clipped = true;
    clipped.ClipRects = {Rect(250, 1350, 300, 200), Rect(400, 1400, 300, 200)};
    items.push_back(clipped);
    items.push_back(TextItem("1250 coins", Box(100, 1600, 880, 80)));
    items.push_back(TextItem("PLAY", Box(300, 100, 480, 120)));
    return items;
}

RenderList ListOf(const std::vector<RenderItem>& items)
{
    RenderList list;
    for (const auto& item : items)
    {
        list.Add(item);
    }
    return list;
}

const Color kClear(0.05f, 0.05f, 0.1f, 1.0f);

struct Change
{
    const char* Name;
    void (*Apply)(std::vector<RenderItem>& items, Color& clear);
};

class SdlRendererChangeTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<Change>
{
};

// A renderer that drew other frames before must leave exactly the pixels of a renderer drawing only this frame.
TEST_P(SdlRendererChangeTests, AFrameAfterOthersLooksAsIfDrawnAlone)
{
    for (const auto& size : {std::pair{540, 960}, std::pair{600, 900}})
    {
        std::vector<RenderItem> items = BoardItems();
        Color clear = kClear;
        Target drawn(size.first, size.second);
        const RenderList first = ListOf(items);
        // Long enough for the unchanged items to settle in the layer.
        for (unsigned frame = 0; frame <= SdlRenderer::kLayerSettleFrames; ++frame)
        {
            drawn.Drawer->Draw(first, clear);
        }
        GetParam().Apply(items, clear);
        const RenderList second = ListOf(items);
        Target alone(size.first, size.second);
        alone.Drawer->Draw(second, clear);
        for (unsigned frame = 0; frame <= SdlRenderer::kLayerSettleFrames; ++frame)
        {
            drawn.Drawer->Draw(second, clear);
            if (frame == 0 || frame == SdlRenderer::kLayerSettleFrames)
            {
                EXPECT_TRUE(drawn.Pixels() == alone.Pixels()) << size.first << "x" << size.second << " frame " << frame;
            }
        }

        // And back to the first frame.
        drawn.Drawer->Draw(first, kClear);
        Target firstAlone(size.first, size.second);
        firstAlone.Drawer->Draw(first, kClear);
        EXPECT_TRUE(drawn.Pixels() == firstAlone.Pixels()) << size.first << "x" << size.second << " back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SdlRendererChangeTests,
    ::testing::Values(
        Change{"Nothing", [](std::vector<RenderItem>&, Color&) {}},
        Change{"TopCaption", [](std::vector<RenderItem>& items, Color&) { items.back().Text = "PAUSE"; }},
        Change{"Backdrop",
               [](std::vector<RenderItem>& items, Color&) { items.front().Tint = Color(0.5f, 1.0f, 1.0f, 1.0f); }},
        Change{"GearMoved", [](std::vector<RenderItem>& items, Color&) { items[4].Quads[0] = Box(70, 320, 150, 150); }},
        Change{"GearRecoloured", [](std::vector<RenderItem>& items, Color&)
               { items[4].Sprite = MakeSprite("Gear", "Gear", Color(0.2f, 0.6f, 0.9f, 1.0f)); }},
        Change{"PanelGone", [](std::vector<RenderItem>& items, Color&) { items.erase(items.begin() + 9); }},
        Change{"OneMore", [](std::vector<RenderItem>& items, Color&)
               { items.push_back(FillItem(Box(0, 0, 1080, 200), Color(0, 0, 0, 0.5f))); }},
        Change{"ClipMoved", [](std::vector<RenderItem>& items, Color&)
               { items[items.size() - 3].ClipRects[1] = Rect(450, 1400, 300, 200); }},
        Change{"ClearColour", [](std::vector<RenderItem>&, Color& clear) { clear = Color::Gray(); }},
        Change{"Empty", [](std::vector<RenderItem>& items, Color&) { items.clear(); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

class SdlRendererTests : public Testing::RuntimeFixture
{
};

// Settled items go to the layer ahead of items that keep changing only where they do not overlap them.
TEST_F(SdlRendererTests, ItemsKeptAheadOfChangingOnesKeepTheirPixels)
{
    Target drawn(540, 960);
    for (unsigned frame = 0; frame < 2 * SdlRenderer::kLayerSettleFrames; ++frame)
    {
        std::vector<RenderItem> items = BoardItems();
        const float step = static_cast<float>(frame);
        // A coin slides under the row's panels and over its neighbours; the glass comes and goes; a caption
        // changes now and then.
        items[2].Quads[0] = Box(60.0f + 12.0f * step, 500.0f - 4.0f * step, 100, 100);
        if (frame % 9 < 3)
        {
            items.erase(items.begin() + 20);
        }
        items.back().Text = "PLAY " + std::to_string(frame / 7);
        const RenderList list = ListOf(items);
        drawn.Drawer->Draw(list, kClear);
        Target alone(540, 960);
        alone.Drawer->Draw(list, kClear);
        ASSERT_TRUE(drawn.Pixels() == alone.Pixels()) << "frame " << frame;
    }
}

TEST_F(SdlRendererTests, DrawIfChangedSkipsOnlyAFrameThatLooksTheSame)
{
    Target target(540, 960);
    std::vector<RenderItem> items = BoardItems();
    SdlRenderer& drawer = *target.Drawer;
    EXPECT_TRUE(drawer.DrawIfChanged(ListOf(items), kClear)) << "the first frame";
    EXPECT_FALSE(drawer.DrawIfChanged(ListOf(items), kClear)) << "the same frame";
    // Where a frame came from does not change its pixels.
    items[3].Source = "Elsewhere";
    EXPECT_FALSE(drawer.DrawIfChanged(ListOf(items), kClear)) << "another source";
    items[3].Tint.a = 0.69f;
    EXPECT_TRUE(drawer.DrawIfChanged(ListOf(items), kClear)) << "a tint";
    EXPECT_TRUE(drawer.DrawIfChanged(ListOf(items), Color::Gray())) << "the clear colour";
    EXPECT_FALSE(drawer.DrawIfChanged(ListOf(items), Color::Gray()));
    drawer.Invalidate();
    EXPECT_TRUE(drawer.DrawIfChanged(ListOf(items), Color::Gray())) << "after the target lost its pixels";
    items.pop_back();
    EXPECT_TRUE(drawer.DrawIfChanged(ListOf(items), Color::Gray())) << "one item fewer";
}

// An opaque picture is copied, not blended: unless its tint lets what is behind show through.
TEST_F(SdlRendererTests, AnOpaquePictureInASeeThroughTintStillBlends)
{
    Target target(540, 960);
    const auto white = MakeSprite("White", "Rect", Color::White());
    RenderList list;
    list.Add(FillItem(Box(0, 0, 1080, 1920), Color::Red()));
    list.Add(SpriteItem(white, Box(0, 0, 540, 1920), Color(1.0f, 1.0f, 1.0f, 0.5f)));
    list.Add(SpriteItem(white, Box(540, 0, 540, 1920), Color(0.0f, 0.0f, 1.0f, 1.0f)));
    target.Drawer->Draw(list, kClear);
    const std::vector<int> halfWhite = target.At(270, 960);
    EXPECT_EQ(halfWhite[0], 255);
    EXPECT_NEAR(halfWhite[1], 128, 2);
    EXPECT_NEAR(halfWhite[2], 128, 2);
    EXPECT_EQ(target.At(810, 960), (std::vector<int>{0, 0, 255}));
}

// A picture that no flip or quarter turn maps onto itself: a red left third, blue over green on the rest, a
// see-through corner and a half see-through stripe (or, opaque, the same without them).
void PaintLopsided(PixelCanvas& canvas, bool seeThrough)
{
    for (int y = 0; y < canvas.Height(); ++y)
    {
        for (int x = 0; x < canvas.Width(); ++x)
        {
            Color color = x < canvas.Width() / 3    ? Color(0.9f, 0.1f, 0.1f, 1.0f)
                          : y < canvas.Height() / 2 ? Color(0.1f, 0.2f, 0.9f, 1.0f)
                                                    : Color(0.1f, 0.8f, 0.2f, 1.0f);
            if (seeThrough && x >= canvas.Width() * 3 / 4 && y < canvas.Height() / 4)
            {
                color = Color(0.0f, 0.0f, 0.0f, 0.0f);
            }
            else if (seeThrough && x >= canvas.Width() / 2 && x < canvas.Width() * 2 / 3)
            {
                color = Color(1.0f, 0.9f, 0.1f, 0.5f);
            }
            canvas.SetPixel(x, y, color);
        }
    }
}

struct ResampleCase
{
    const char* Name;
    bool SeeThrough = true;
    // Where the picture goes: an unturned box, then turned by this many degrees about its middle.
    RenderQuad Quad;
    float Degrees = 0.0f;
    Color Tint = Color::White();
    std::vector<Rect> ClipRects;
    // The turn SDL is given to draw the reference: its software renderer takes a quarter-turned quad for an
    // unturned copy and draws it unturned.
    float SdlDegrees = Degrees;
    // SDL's flipped copies land off their place when the target has bars beside the game's area.
    bool Flipped = false;
};

RenderQuad Turned(RenderQuad quad, float degrees)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vector2 middle = (quad.Corners[0] + quad.Corners[2]) * 0.5f;
    for (Vector2& corner : quad.Corners)
    {
        const Vector2 offset = corner - middle;
        corner = middle + Vector2(offset.x * std::cos(radians) - offset.y * std::sin(radians),
                                  offset.x * std::sin(radians) + offset.y * std::cos(radians));
    }
    return quad;
}

RenderQuad FlippedX(RenderQuad quad)
{
    std::swap(quad.Uvs[0], quad.Uvs[1]);
    std::swap(quad.Uvs[2], quad.Uvs[3]);
    return quad;
}

RenderQuad FlippedY(RenderQuad quad)
{
    std::swap(quad.Uvs[0], quad.Uvs[3]);
    std::swap(quad.Uvs[1], quad.Uvs[2]);
    return quad;
}

RenderList ResampleList(const ResampleCase& c, float degrees, bool clipped)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = "Lopsided";
    sprite->Size = {37, 23};
    sprite->Painter = c.SeeThrough ? "TestLopsided" : "TestLopsidedOpaque";
    RenderList list;
    // One colour behind, so a neighbouring pixel shows the same blend of the same texel.
    list.Add(FillItem(Box(0, 0, 1080, 1920), Color(0.3f, 0.3f, 0.35f, 1.0f)));
    RenderItem item = SpriteItem(sprite, Turned(c.Quad, degrees), c.Tint);
    item.Clipped = clipped && !c.ClipRects.empty();
    item.ClipRects = c.ClipRects;
    list.Add(item);
    return list;
}

// A picture as bytes, four a pixel, row after row.
struct Picture
{
    int Width;
    int Height;
    std::vector<Uint8> Bytes;

    [[nodiscard]] const Uint8* Pixel(int x, int y) const
    {
        return &Bytes[(static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4];
    }
};

Picture Draw(const RenderList& list, int width, int height, SdlRenderer::SoftwareResampling resampling)
{
    Target target(width, height, resampling);
    target.Drawer->Draw(list, kClear);
    return {width, height, target.Pixels()};
}

// How a picture differs from the reference beyond blending's rounding: pixels that show what the reference has
// one pixel over (a neighbouring texel, an edge a pixel further), and pixels that show nothing near them.
struct Differences
{
    int Drawn = 0;
    int Shifted = 0;
    int Wrong = 0;
};

Differences Compare(const Picture& picture, const Picture& reference, const Picture& backdrop)
{
    auto near = [](const Uint8* a, const Uint8* b, int tolerance)
    {
        return std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
               std::abs(a[2] - b[2]) <= tolerance;
    };
    Differences differences;
    for (int y = 0; y < picture.Height; ++y)
    {
        for (int x = 0; x < picture.Width; ++x)
        {
            const Uint8* pixel = picture.Pixel(x, y);
            differences.Drawn += std::memcmp(reference.Pixel(x, y), backdrop.Pixel(x, y), 3) != 0 ? 1 : 0;
            if (near(pixel, reference.Pixel(x, y), 1))
            {
                continue;
            }
            bool nearby = false;
            for (int dy = -1; dy <= 1 && !nearby; ++dy)
            {
                for (int dx = -1; dx <= 1 && !nearby; ++dx)
                {
                    const int nx = std::clamp(x + dx, 0, picture.Width - 1);
                    const int ny = std::clamp(y + dy, 0, picture.Height - 1);
                    nearby = near(pixel, reference.Pixel(nx, ny), 2);
                }
            }
            ++(nearby ? differences.Shifted : differences.Wrong);
        }
    }
    return differences;
}

class SdlRendererResampleTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<ResampleCase>
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        PainterRegistry::Register("TestLopsided",
                                  [](PixelCanvas& canvas, const Sprite&) { PaintLopsided(canvas, true); });
        PainterRegistry::Register("TestLopsidedOpaque",
                                  [](PixelCanvas& canvas, const Sprite&) { PaintLopsided(canvas, false); });
    }
};

// Sprites resampled by the renderer look as SDL draws them: a few pixels take the neighbouring texel or edge
// pixel, blends may be a step apart, but no pixel shows another part of the picture or a pixel drawn twice.
TEST_P(SdlRendererResampleTests, LooksAsSdlDrawsIt)
{
    using enum SdlRenderer::SoftwareResampling;
    const ResampleCase& c = GetParam();
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{600, 900}})
    {
        if (c.Flipped && width == 600)
        {
            continue;
        }
        const Picture own = Draw(ResampleList(c, c.Degrees, true), width, height, Own);
        const Picture backdrop = Draw(ListOf({ResampleList(c, 0.0f, false).Items().front()}), width, height, Own);
        Picture sdl = Draw(ResampleList(c, c.SdlDegrees, false), width, height, BySdl);
        if (!c.ClipRects.empty())
        {
            // SDL resamples each clip piece from a rounded part of the texture, so the pieces' texels do not line
            // up: the reference is the unclipped picture where SDL's pieces drew, the backdrop elsewhere.
            const Picture pieces = Draw(ResampleList(c, c.SdlDegrees, true), width, height, BySdl);
            for (size_t at = 0; at < sdl.Bytes.size(); at += 4)
            {
                if (std::memcmp(&pieces.Bytes[at], &backdrop.Bytes[at], 3) == 0)
                {
                    std::memcpy(&sdl.Bytes[at], &backdrop.Bytes[at], 4);
                }
            }
        }
        const Differences differences = Compare(own, sdl, backdrop);
        ASSERT_GT(differences.Drawn, 200) << width << "x" << height;
        EXPECT_EQ(differences.Wrong, 0) << width << "x" << height;
        EXPECT_LE(differences.Shifted, differences.Drawn / 20) << width << "x" << height;
    }
}

const RenderQuad kBox = Box(101.3f, 403.7f, 333.3f, 211.1f);
const std::vector<Rect> kTwoClips{Rect(150, 420, 200, 180), Rect(250, 500, 250, 200)};

INSTANTIATE_TEST_SUITE_P(
    Quads, SdlRendererResampleTests,
    ::testing::Values(
        ResampleCase{.Name = "ScaledUp", .Quad = kBox},
        ResampleCase{.Name = "ScaledDown", .Quad = Box(300.6f, 900.2f, 41.0f, 27.4f)},
        ResampleCase{.Name = "FlippedAcross", .Quad = FlippedX(kBox), .Flipped = true},
        ResampleCase{.Name = "FlippedUpsideDown", .Quad = FlippedY(kBox), .Flipped = true},
        ResampleCase{.Name = "FlippedBothWays", .Quad = FlippedX(FlippedY(kBox)), .Flipped = true},
        ResampleCase{.Name = "Tinted", .Quad = kBox, .Tint = Color(0.8f, 0.5f, 0.3f, 0.6f)},
        ResampleCase{.Name = "TintedAtItsPixelSize", .Quad = Box(100, 400, 74, 46), .Tint = Color(0.8f, 0.5f, 0.3f, 1)},
        ResampleCase{.Name = "Opaque",
                     .SeeThrough = false,
                     .Quad = FlippedX(kBox),
                     .Tint = Color(0.9f, 0.9f, 0.6f, 1),
                     .Flipped = true},
        ResampleCase{.Name = "PartlyOffTheScreen", .Quad = Box(-100.5f, 1800.2f, 333.3f, 211.1f)},
        ResampleCase{.Name = "QuarterTurn", .Quad = kBox, .Degrees = 90.0f, .SdlDegrees = 90.5f},
        ResampleCase{.Name = "Turned", .Quad = kBox, .Degrees = 37.0f, .Tint = Color(0.8f, 0.5f, 0.3f, 0.8f)},
        ResampleCase{.Name = "TurnedOpaque", .SeeThrough = false, .Quad = FlippedX(kBox), .Degrees = -37.0f},
        ResampleCase{.Name = "ClippedTwice", .Quad = kBox, .Tint = Color(1, 1, 1, 0.7f), .ClipRects = kTwoClips},
        ResampleCase{.Name = "TurnedAndClippedTwice",
                     .Quad = kBox,
                     .Degrees = 37.0f,
                     .Tint = Color(1, 1, 1, 0.7f),
                     .ClipRects = kTwoClips}),
    [](const ::testing::TestParamInfo<ResampleCase>& info) { return std::string(info.param.Name); });
} // namespace
