/*
 * Paints the currency and reward icons from simple shapes and makes them available by id. Each
 * icon function layers polygons, discs and boxes in unit coordinates, back to front, so the same
 * code works at different canvas sizes. A table pairs ids with these functions; Register enters
 * them in the painter registry under a prefixed name, and PainterFor returns that name after
 * making sure the registration has happened. RegisterTextSprites uses the same names to build the
 * default sprite asset for icons inside text.
 */
#include "art/IconPainters.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/PainterShapes.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Ui/TextSpriteAsset.h"

namespace Content
{
namespace
{
using Engine::Color;
using Engine::PixelCanvas;

using PainterShapes::Point;

using PainterShapes::Shade;

// A filled polygon in unit coordinates (0..1 of the canvas), anti-aliased by 4x4 supersampling.
void FillPolygon(PixelCanvas& canvas, const std::vector<Point>& points, const Color& color)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // Points stay in unit coordinates; the samples are scaled down to them, so the polygon itself
    // is not converted.
    auto inside = [&points](float x, float y) { return PainterShapes::InsidePolygon(points, x, y); };
    for (int py = 0; py < canvas.Height(); ++py)
    {
        for (int px = 0; px < canvas.Width(); ++px)
        {
            // Counts how many of the pixel's 16 samples lie inside the polygon. The cost is 16
            // tests per canvas pixel whatever the polygon's size: 36,864 on a 48 by 48 canvas.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
            {
                for (int sx = 0; sx < 4; ++sx)
                {
                    // Samples sit at the middles of a 4 by 4 grid, at 0.125, 0.375, 0.625 and
                    // 0.875 of the pixel, so none falls on a pixel border.
                    hits += inside((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4.0f) / w,
                                   (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / 4.0f) / h)
                                ? 1
                                : 0;
                }
            }
            if (hits > 0)
            {
                // The share of hits becomes the coverage: 8 of 16 blends the colour at half
                // strength.
                canvas.BlendPixel(px, py, color, static_cast<float>(hits) / 16.0f);
            }
        }
    }
}

// Circles and rectangles in unit coordinates.
void Disc(PixelCanvas& c, float x, float y, float r, const Color& color)
{
    // The centre scales with each axis but the radius with the shorter side, so a disc stays round
    // on an oblong canvas: r = 0.5 on 100 by 50 gives 25 pixels.
    const float s = static_cast<float>(std::min(c.Width(), c.Height()));
    c.FillCircle(x * static_cast<float>(c.Width()), y * static_cast<float>(c.Height()), r * s, color);
}

// Width and height scale with their own axis, so unlike a disc a box stretches with the canvas.
void Box(PixelCanvas& c, float x, float y, float w, float h, const Color& color)
{
    const float cw = static_cast<float>(c.Width());
    const float ch = static_cast<float>(c.Height());
    c.FillRect(x * cw, y * ch, w * cw, h * ch, color);
}

const Color kOutline(0.1f, 0.08f, 0.06f, 1.0f);

// A gold coin with a rim, an embossed cog and a highlight.
void PaintSoft(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color gold(1.0f, 0.8f, 0.2f, 1.0f);
    // Later shapes cover earlier ones. The outline disc goes first and is 0.04 larger than the
    // coin, which leaves an even dark rim.
    Disc(c, 0.5f, 0.5f, 0.48f, kOutline);
    Disc(c, 0.5f, 0.5f, 0.44f, Shade(gold, 0.75f));
    Disc(c, 0.5f, 0.5f, 0.36f, gold);
    for (int i = 0; i < 8; ++i)
    {
        // Eight teeth, 45 degrees apart. Their centres lie 0.19 out with radius 0.06, so they
        // reach from 0.13 to 0.25 and merge with the hub of radius 0.17 drawn next.
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        Disc(c, 0.5f + 0.19f * std::cos(a), 0.5f + 0.19f * std::sin(a), 0.06f, Shade(gold, 0.8f));
    }
    Disc(c, 0.5f, 0.5f, 0.17f, Shade(gold, 0.8f));
    // The cog's hole is a disc in the coin's own gold.
    Disc(c, 0.5f, 0.5f, 0.07f, gold);
    Disc(c, 0.36f, 0.32f, 0.07f, Color(1.0f, 0.97f, 0.8f, 0.8f));
}

// A cut gem: a crown over a pointed pavilion, with lighter facets.
void PaintHard(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color gem(0.35f, 0.8f, 1.0f, 1.0f);
    FillPolygon(c, {{0.22f, 0.14f}, {0.78f, 0.14f}, {0.98f, 0.38f}, {0.5f, 0.96f}, {0.02f, 0.38f}}, kOutline);
    FillPolygon(c, {{0.25f, 0.19f}, {0.75f, 0.19f}, {0.91f, 0.38f}, {0.5f, 0.88f}, {0.09f, 0.38f}}, gem);
    // Darkens the whole lower half first; the next polygon lightens its middle, which leaves two
    // dark side facets.
    FillPolygon(c, {{0.09f, 0.38f}, {0.91f, 0.38f}, {0.5f, 0.88f}}, Shade(gem, 0.75f));
    FillPolygon(c, {{0.3f, 0.38f}, {0.7f, 0.38f}, {0.5f, 0.88f}}, Shade(gem, 0.9f));
    FillPolygon(c, {{0.25f, 0.19f}, {0.45f, 0.19f}, {0.33f, 0.38f}, {0.09f, 0.38f}}, Color(0.8f, 0.97f, 1.0f, 1.0f));
}

// Three coins stacked, the top one facing.
void PaintMoney(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color gold(1.0f, 0.72f, 0.12f, 1.0f);
    for (int i = 0; i < 3; ++i)
    {
        // Stacks from the bottom up at y = 0.8, 0.7 and 0.6. Each edge is 0.16 high on a step of
        // 0.1, so an upper coin covers the top of the one below, and the shade brightens from 0.8
        // to 0.92.
        const float y = 0.8f - 0.1f * static_cast<float>(i);
        Box(c, 0.12f, y - 0.08f, 0.76f, 0.16f, kOutline);
        Box(c, 0.15f, y - 0.06f, 0.7f, 0.12f, Shade(gold, 0.8f + 0.06f * static_cast<float>(i)));
    }
    Disc(c, 0.5f, 0.4f, 0.36f, kOutline);
    Disc(c, 0.5f, 0.4f, 0.32f, gold);
    Disc(c, 0.5f, 0.4f, 0.22f, Shade(gold, 0.85f));
    Box(c, 0.46f, 0.26f, 0.08f, 0.28f, gold);
    Disc(c, 0.38f, 0.28f, 0.05f, Color(1.0f, 0.95f, 0.75f, 0.8f));
}

// A log lying across, bark on the side and growth rings on its end.
void PaintWood(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color bark(0.5f, 0.3f, 0.14f, 1.0f);
    const Color core(0.9f, 0.72f, 0.45f, 1.0f);
    Box(c, 0.08f, 0.26f, 0.62f, 0.48f, kOutline);
    Box(c, 0.1f, 0.3f, 0.6f, 0.4f, bark);
    Box(c, 0.14f, 0.38f, 0.5f, 0.05f, Shade(bark, 0.7f));
    Box(c, 0.2f, 0.55f, 0.4f, 0.05f, Shade(bark, 0.7f));
    Disc(c, 0.08f, 0.5f, 0.2f, bark);
    // The cut end is drawn after the bark so that it covers the log's right side.
    Disc(c, 0.7f, 0.5f, 0.26f, kOutline);
    Disc(c, 0.7f, 0.5f, 0.22f, core);
    // FillRing is called directly and takes pixels, hence the scaling by hand. The radii follow
    // the width, which agrees with Disc on a square canvas.
    c.FillRing(0.7f * static_cast<float>(c.Width()), 0.5f * static_cast<float>(c.Height()),
               0.12f * static_cast<float>(c.Width()), 0.15f * static_cast<float>(c.Width()), Shade(core, 0.75f));
    Disc(c, 0.7f, 0.5f, 0.05f, Shade(core, 0.7f));
}

// A steel ingot seen from above and in front.
void PaintMetal(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color steel(0.72f, 0.77f, 0.84f, 1.0f);
    FillPolygon(c, {{0.22f, 0.24f}, {0.78f, 0.24f}, {0.98f, 0.78f}, {0.02f, 0.78f}}, kOutline);
    FillPolygon(c, {{0.26f, 0.29f}, {0.74f, 0.29f}, {0.82f, 0.48f}, {0.18f, 0.48f}}, Shade(steel, 1.2f));
    FillPolygon(c, {{0.18f, 0.48f}, {0.82f, 0.48f}, {0.92f, 0.73f}, {0.08f, 0.73f}}, steel);
    // Drawn last, as the shaded right side lies over both the top and the front face.
    FillPolygon(c, {{0.74f, 0.29f}, {0.82f, 0.48f}, {0.92f, 0.73f}, {0.84f, 0.73f}, {0.76f, 0.5f}}, Shade(steel, 0.7f));
}

// A red heart with a white cross: healing for the units.
void PaintHealUnit(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color red(0.95f, 0.25f, 0.3f, 1.0f);
    // Two discs and a triangle make the heart. The whole outline comes before the red, otherwise
    // the dark parts would cut through the joints.
    Disc(c, 0.31f, 0.36f, 0.25f, kOutline);
    Disc(c, 0.69f, 0.36f, 0.25f, kOutline);
    FillPolygon(c, {{0.07f, 0.45f}, {0.93f, 0.45f}, {0.5f, 0.96f}}, kOutline);
    Disc(c, 0.31f, 0.36f, 0.21f, red);
    Disc(c, 0.69f, 0.36f, 0.21f, red);
    FillPolygon(c, {{0.12f, 0.45f}, {0.88f, 0.45f}, {0.5f, 0.9f}}, red);
    Box(c, 0.44f, 0.28f, 0.12f, 0.36f, Color(1.0f, 1.0f, 1.0f, 1.0f));
    Box(c, 0.32f, 0.4f, 0.36f, 0.12f, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

// A small keep with a green cross: healing for the fort.
void PaintHealBase(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color wall(0.75f, 0.7f, 0.62f, 1.0f);
    Box(c, 0.1f, 0.3f, 0.8f, 0.64f, kOutline);
    Box(c, 0.14f, 0.34f, 0.72f, 0.56f, wall);
    for (int i = 0; i < 3; ++i)
    {
        // The battlements start at x = 0.1, 0.4 and 0.7 and are 0.2 wide, so the last ends at 0.9,
        // flush with the wall.
        Box(c, 0.1f + 0.3f * static_cast<float>(i), 0.14f, 0.2f, 0.2f, kOutline);
        // The fill reaches down to 0.34, where the wall's fill begins, and so paints over the
        // outline between battlement and wall.
        Box(c, 0.14f + 0.3f * static_cast<float>(i), 0.18f, 0.12f, 0.16f, wall);
    }
    const Color green(0.2f, 0.8f, 0.3f, 1.0f);
    // Both bars are centred on (0.5, 0.62), so moving one means moving the other.
    Box(c, 0.43f, 0.42f, 0.14f, 0.4f, green);
    Box(c, 0.3f, 0.55f, 0.4f, 0.14f, green);
}

// A blue shield with a lighter rim: armour for the fort.
void PaintArmorBase(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Color blue(0.3f, 0.5f, 0.95f, 1.0f);
    FillPolygon(c, {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.88f, 0.5f}, {0.5f, 0.97f}, {0.12f, 0.5f}}, kOutline);
    // The same shield three times, each smaller: the light rim is what the blue polygon leaves
    // uncovered.
    FillPolygon(c, {{0.15f, 0.15f}, {0.85f, 0.15f}, {0.83f, 0.5f}, {0.5f, 0.9f}, {0.17f, 0.5f}}, Shade(blue, 1.3f));
    FillPolygon(c, {{0.22f, 0.21f}, {0.78f, 0.21f}, {0.76f, 0.5f}, {0.5f, 0.82f}, {0.24f, 0.5f}}, blue);
    Box(c, 0.46f, 0.25f, 0.08f, 0.5f, Shade(blue, 1.4f));
}

struct IconEntry
{
    // A view without its own storage, so ids must be string literals or otherwise outlive the
    // table.
    std::string_view Id;
    Engine::Painter Paint;
};

const std::vector<IconEntry>& Entries()
{
    static const std::vector<IconEntry> entries{
        {"soft", &PaintSoft},          {"hard", &PaintHard},
        {"money", &PaintMoney},        {"wood", &PaintWood},
        {"metal", &PaintMetal},        {"heal-unit", &PaintHealUnit},
        {"heal-base", &PaintHealBase}, {"armor-base", &PaintArmorBase},
    };
    return entries;
}
} // namespace

std::string IconPainters::PainterFor(std::string_view id)
{
    // Registering first means the returned name can be used at once. An id that is not in the
    // table still yields a name, but Register binds no painter to it.
    Register();
    return "Icon " + std::string(id);
}

void IconPainters::Register()
{
    // The static's initialiser runs once, even with several threads calling, and later calls cost
    // just a check. If it throws, the next call tries again.
    static const bool registered = []
    {
        for (const IconEntry& entry : Entries())
        {
            Engine::PainterRegistry::Register("Icon " + std::string(entry.Id), entry.Paint);
        }
        return true;
    }();
    (void)registered;
}

void IconPainters::RegisterTextSprites()
{
    auto asset = std::make_shared<Engine::TextSpriteAsset>("Currency Icons");
    // These ids must also be in Entries, since PainterFor does not check them. The healing and
    // armour icons are left out of the text asset.
    for (std::string_view id : {"soft", "hard", "money", "wood", "metal"})
    {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->Name = std::string(id);
        sprite->Size = {48.0f, 48.0f};
        sprite->Painter = PainterFor(id);
        asset->Add(std::string(id), std::move(sprite));
    }
    // Every call builds a new asset and sets it as the default in place of the one before.
    Engine::TextSpriteAsset::SetDefault(std::move(asset));
}
} // namespace Content
