/*
 * Makes the sprites that outline gears and the board, and the painters for their rounded corners.
 * RegisterPainters binds eight corner names to painting functions, and the tile sets hold sprites
 * that refer to those names, so shape comes from the painter and colour from the sprite. The gear
 * sets take their colours from RewardColor, one set for each entry of RewardTypes. Tile sets are
 * built on first request and then shared by later callers, while progress sprites are made anew on
 * each call.
 */
#include "art/GearTileSprites.h"

#include <algorithm>
#include <cmath>

#include "Core/GameGrid/Tiles/GearTileSet.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"

namespace Content
{
namespace
{
// A corner in pixel space (y down): the corner of the canvas the disc or notch is centred on.
struct CornerAt
{
    // The name the painter is registered under, and which MakeSet gives to the sprites; X and Y
    // are fractions of the canvas size.
    const char* Name;
    float X;
    float Y;
};

// Outer corners round off towards the shape's inside; their disc is centred on the canvas corner inside the shape.
const CornerAt kOuter[] = {{"TileCornerTL", 1.0f, 1.0f},
                           {"TileCornerTR", 0.0f, 1.0f},
                           {"TileCornerBL", 1.0f, 0.0f},
                           {"TileCornerBR", 0.0f, 0.0f}};
// Inner corners are full tiles with a rounded notch where the outside reaches in.
const CornerAt kInner[] = {
    {"TileInnerTL", 0.0f, 0.0f}, {"TileInnerTR", 1.0f, 0.0f}, {"TileInnerBL", 0.0f, 1.0f}, {"TileInnerBR", 1.0f, 1.0f}};

// The returned painter holds its own copy of the corner, since it is called after this function
// has returned.
Engine::Painter OuterCorner(CornerAt at)
{
    return [at](Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
    {
        const float w = static_cast<float>(canvas.Width());
        const float h = static_cast<float>(canvas.Height());
        const float cx = at.X * w;
        const float cy = at.Y * h;
        // The radius is the full shorter side, so on a square tile the arc runs from one canvas
        // corner to the opposite one and meets the straight edge tiles.
        const float radius = std::min(w, h);
        for (int y = 0; y < canvas.Height(); ++y)
        {
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                // Coverage falls from 1 to 0 over one pixel around the arc, and is 0.5 exactly on
                // it. On a 32 pixel TileCornerTL the centre is (32, 32): pixel (0, 0) is about
                // 44.5 away and gets 0, pixel (31, 31) is about 0.7 away and gets 1.
                const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                canvas.BlendPixel(x, y, sprite.BaseColor, coverage);
            }
        }
    };
}

Engine::Painter InnerCorner(CornerAt at)
{
    return [at](Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
    {
        const float w = static_cast<float>(canvas.Width());
        const float h = static_cast<float>(canvas.Height());
        const float cx = at.X * w;
        const float cy = at.Y * h;
        // The notch takes half the shorter side, so the rest of the tile stays filled.
        const float radius = std::min(w, h) * 0.5f;
        for (int y = 0; y < canvas.Height(); ++y)
        {
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                // The signs are reversed against OuterCorner: the inside of the circle is left out
                // and the outside painted. On a 32 pixel TileInnerTL the radius is 16, so pixel
                // (0, 0) gets 0 and pixel (31, 31) gets 1.
                const float coverage = std::clamp(std::sqrt(dx * dx + dy * dy) - radius + 0.5f, 0.0f, 1.0f);
                canvas.BlendPixel(x, y, sprite.BaseColor, coverage);
            }
        }
    };
}

Engine::SpritePtr Tile(const std::string& name, const char* painter, Engine::Color color, float size)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Painter = painter;
    sprite->BaseColor = color;
    // The tile size is scaled by 100, so kTileSize of 0.18 gives a sprite of 18 by 18.
    sprite->Size = {size * 100.0f, size * 100.0f};
    return sprite;
}

// The factor applies to the colour channels; alpha replaces the old alpha and is not multiplied
// with it.
Engine::Color Scaled(const Engine::Color& color, float factor, float alpha)
{
    return {color.r * factor, color.g * factor, color.b * factor, alpha};
}

std::shared_ptr<const Core::GameGrid::GearTileSet> MakeSet(const std::string& rewardType, const std::string& prefix,
                                                           Engine::Color rim, Engine::Color inside)
{
    auto set = std::make_shared<Core::GameGrid::GearTileSet>();
    set->RewardType = rewardType;
    const float s = GearTileSprites::kTileSize;
    // The indices rely on kOuter and kInner both being listed in the order TL, TR, BL, BR.
    // Reordering either table would put the wrong curve in a corner.
    set->CornerTL = Tile(prefix + "_corner_tl", kOuter[0].Name, rim, s);
    set->CornerTR = Tile(prefix + "_corner_tr", kOuter[1].Name, rim, s);
    set->CornerBL = Tile(prefix + "_corner_bl", kOuter[2].Name, rim, s);
    set->CornerBR = Tile(prefix + "_corner_br", kOuter[3].Name, rim, s);
    set->InnerTL = Tile(prefix + "_inner_tl", kInner[0].Name, rim, s);
    set->InnerTR = Tile(prefix + "_inner_tr", kInner[1].Name, rim, s);
    set->InnerBL = Tile(prefix + "_inner_bl", kInner[2].Name, rim, s);
    set->InnerBR = Tile(prefix + "_inner_br", kInner[3].Name, rim, s);
    // Edges and centre are plain rectangles and need none of the corner painters. The centre alone
    // takes the inside colour.
    set->EdgeTop = Tile(prefix + "_edge_top", "Rect", rim, s);
    set->EdgeBottom = Tile(prefix + "_edge_bottom", "Rect", rim, s);
    set->EdgeLeft = Tile(prefix + "_edge_left", "Rect", rim, s);
    set->EdgeRight = Tile(prefix + "_edge_right", "Rect", rim, s);
    set->Center = Tile(prefix + "_center", "Rect", inside, s);
    return set;
}
} // namespace

void GearTileSprites::RegisterPainters()
{
    for (const auto& at : kOuter)
    {
        Engine::PainterRegistry::Register(at.Name, OuterCorner(at));
    }
    for (const auto& at : kInner)
    {
        Engine::PainterRegistry::Register(at.Name, InnerCorner(at));
    }
}

// The order here is also the order of the sets in GearSets. A new type needs a branch in
// RewardColor as well, or its tiles come out in the fallback grey.
const std::vector<std::string>& GearTileSprites::RewardTypes()
{
    static const std::vector<std::string> types{"money", "wood", "metal", "heal-unit", "heal-base", "armor-base"};
    return types;
}

Engine::Color GearTileSprites::RewardColor(const std::string& rewardType)
{
    if (rewardType == "money")
    {
        return {0.98f, 0.78f, 0.18f, 1.0f};
    }
    if (rewardType == "wood")
    {
        return {0.72f, 0.46f, 0.22f, 1.0f};
    }
    if (rewardType == "metal")
    {
        return {0.62f, 0.7f, 0.8f, 1.0f};
    }
    if (rewardType == "heal-unit")
    {
        return {0.36f, 0.86f, 0.42f, 1.0f};
    }
    if (rewardType == "heal-base")
    {
        return {0.92f, 0.32f, 0.36f, 1.0f};
    }
    if (rewardType == "armor-base")
    {
        return {0.36f, 0.6f, 0.96f, 1.0f};
    }
    // An unknown type gets the same grey as the rim of DefaultGearSet. Matching is exact, so a
    // different spelling or case lands here too.
    return {0.8f, 0.8f, 0.8f, 1.0f};
}

std::vector<std::shared_ptr<const Core::GameGrid::GearTileSet>> GearTileSprites::GearSets()
{
    // Built once, on the first call. The vector is returned by value, but the copies share the
    // same tile sets.
    static const auto sets = []
    {
        std::vector<std::shared_ptr<const Core::GameGrid::GearTileSet>> made;
        for (const auto& type : RewardTypes())
        {
            const auto rim = RewardColor(type);
            // The inside is the rim colour darkened and slightly see-through: money turns from
            // (0.98, 0.78, 0.18) into about (0.34, 0.27, 0.06) with alpha 0.85.
            made.push_back(MakeSet(type, "tile_" + type, rim, Scaled(rim, 0.35f, 0.85f)));
        }
        return made;
    }();
    return sets;
}

std::shared_ptr<const Core::GameGrid::GearTileSet> GearTileSprites::DefaultGearSet()
{
    static const auto set = MakeSet("", "tile_gear", {0.8f, 0.8f, 0.8f, 1.0f}, {0.25f, 0.25f, 0.28f, 0.85f});
    return set;
}

std::shared_ptr<const Core::GameGrid::GearTileSet> GearTileSprites::BoardSet()
{
    // Unlike the gear sets, the board's inside is fully opaque.
    static const auto set = MakeSet("", "tile_board", {0.42f, 0.3f, 0.2f, 1.0f}, {0.3f, 0.22f, 0.15f, 1.0f});
    return set;
}

// Each channel is moved halfway to white, so it ends between 0.5 and 1: money becomes (0.99, 0.89,
// 0.59). An unknown type gives a tint of the fallback grey.
Engine::SpritePtr GearTileSprites::ProgressSprite(const std::string& rewardType)
{
    const auto color = RewardColor(rewardType);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = "progress_" + rewardType;
    sprite->Painter = "Rect";
    // A pale tint of the type's colour that shows over the cogs.
    sprite->BaseColor = {0.5f + color.r * 0.5f, 0.5f + color.g * 0.5f, 0.5f + color.b * 0.5f, 0.75f};
    sprite->Size = {100.0f, 100.0f};
    return sprite;
}
} // namespace Content
