#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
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
    Target(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface))
    {
        SDL_RenderSetLogicalSize(_renderer, kScreenWidth, kScreenHeight);
        Drawer = std::make_unique<SdlRenderer>(_renderer, kScreenWidth, kScreenHeight);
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
} // namespace
