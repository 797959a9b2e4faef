/*
 * Draws the towers, arena backdrops and arena grounds in code and registers each picture under a
 * name that sprites refer to. At the bottom are a few anti-aliased primitives (polygon, stroke,
 * erase); TowerPen puts them into 0..1 coordinates for the towers, while the arenas use pixels.
 * Pictures are painted back to front straight onto the canvas, so the order of the calls is part
 * of each drawing. Nothing random is involved: Scatter derives its positions from an index, so a
 * picture comes out the same each time. Register has to run before a sprite with one of these
 * names is drawn.
 */
#include "fight/FightPainters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Meta/ArenaSkinId.h"
#include "art/PainterShapes.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"
#include "engine/Rendering/Sprite.h"

namespace Content
{
namespace
{
using Engine::Color;
using Engine::PixelCanvas;

using PainterShapes::Point;

// Used for outlines and also, made translucent, for shadows and soot.
const Color kOutline(0.1f, 0.08f, 0.06f, 1.0f);

using PainterShapes::Shade;

// Linear from a at t = 0 to b at t = 1, alpha included; t is not clamped, so callers keep it in
// that range. Mixing 0.2 and 0.6 at 0.5 gives 0.4.
Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Takes the colour by value, so the shared constants stay as they are.
Color WithAlpha(Color color, float alpha)
{
    color.a = alpha;
    return color;
}

// A repeatable pseudo-random value in [0, 1) for scattering stones and tufts the same way every time.
float Scatter(int i, int salt)
{
    // Unsigned arithmetic wraps on overflow, which is well defined and gives the same bits each
    // run. The salt makes separate sequences, so x and y of one item don't move together.
    uint32_t v = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(salt) * 40503u;
    v ^= v >> 13;
    v *= 1274126177u;
    v ^= v >> 16;
    // Takes the low 16 bits, so the largest result is 65535 / 65536, just under 1.
    return static_cast<float>(v & 0xffffu) / 65536.0f;
}

// Pixel coordinates (x right, y down), limited to the shape's bounds and anti-aliased by 3x3 supersampling.
void Polygon(PixelCanvas& canvas, const std::vector<Point>& points, const Color& color)
{
    // Needs at least one point. The bounding box found here spares the inside test for the rest of
    // the canvas.
    float minX = points.front().X;
    float maxX = minX;
    float minY = points.front().Y;
    float maxY = minY;
    for (const Point& p : points)
    {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // Limits the box to the canvas. For a shape wholly outside, the lower bound ends up above the
    // upper one and the loops don't run.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(maxY)));
    for (int py = y0; py <= y1; ++py)
    {
        for (int px = x0; px <= x1; ++px)
        {
            int hits = 0;
            // Nine samples in a 3x3 grid: s % 3 is the column and s / 3 the row, at 1/6, 1/2 and
            // 5/6 of the pixel.
            for (int s = 0; s < 9; ++s)
            {
                const float sx = static_cast<float>(px) + (static_cast<float>(s % 3) + 0.5f) / 3.0f;
                const float sy = static_cast<float>(py) + (static_cast<float>(s / 3) + 0.5f) / 3.0f;
                hits += PainterShapes::InsidePolygon(points, sx, sy) ? 1 : 0;
            }
            if (hits > 0)
            {
                // With 3 of 9 samples inside, the colour is blended in at a third of its strength,
                // which softens the edge.
                canvas.BlendPixel(px, py, color, static_cast<float>(hits) / 9.0f);
            }
        }
    }
}

// Clears the pixels inside a polygon: a broken-off piece of wall.
void Erase(PixelCanvas& canvas, const std::vector<Point>& points)
{
    // Tests one point per pixel, its centre, so the cut has a hard edge, and goes over the whole
    // canvas instead of a bounding box.
    for (int py = 0; py < canvas.Height(); ++py)
    {
        for (int px = 0; px < canvas.Width(); ++px)
        {
            if (PainterShapes::InsidePolygon(points, static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f))
            {
                // Set, not blended: blending a fully transparent colour would leave the wall as it
                // was.
                canvas.SetPixel(px, py, Color(0.0f, 0.0f, 0.0f, 0.0f));
            }
        }
    }
}

// A thick line with round ends.
void Stroke(PixelCanvas& canvas, Point a, Point b, float radius, const Color& color)
{
    // The box reaches one pixel past the radius so the soft edge isn't cut off.
    const int x0 = std::max(0, static_cast<int>(std::min(a.X, b.X) - radius - 1.0f));
    const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::max(a.X, b.X) + radius + 1.0f));
    const int y0 = std::max(0, static_cast<int>(std::min(a.Y, b.Y) - radius - 1.0f));
    const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::max(a.Y, b.Y) + radius + 1.0f));
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    // This is the squared length, which is the divisor that the projection below needs; no root is
    // taken.
    const float length = dx * dx + dy * dy;
    for (int py = y0; py <= y1; ++py)
    {
        for (int px = x0; px <= x1; ++px)
        {
            const float cx = static_cast<float>(px) + 0.5f;
            const float cy = static_cast<float>(py) + 0.5f;
            // The place along the line nearest to the pixel, clamped to its ends, which is what
            // rounds them. For a line from (0, 0) to (10, 0) and the centre (4.5, 3.5), t = 45 /
            // 100 = 0.45. Two equal points give t = 0 and so a dot.
            const float t = length > 0.0f ? std::clamp(((cx - a.X) * dx + (cy - a.Y) * dy) / length, 0.0f, 1.0f) : 0.0f;
            const float ex = a.X + t * dx - cx;
            const float ey = a.Y + t * dy - cy;
            // Fades over one pixel around the radius: at distance 3.5 a radius of 3.5 covers half
            // the pixel, a radius of 4 covers it fully.
            const float coverage = std::clamp(radius + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
            if (coverage > 0.0f)
            {
                canvas.BlendPixel(px, py, color, coverage);
            }
        }
    }
}

// A shape drawn with a dark outline around it.
void OutlinedPolygon(PixelCanvas& canvas, const std::vector<Point>& points, const Color& color, float outline)
{
    // j starts at the last point and then trails i by one, so the edge that closes the shape is
    // drawn too.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        Stroke(canvas, points[j], points[i], outline, kOutline);
    }
    // Filled after the strokes, so the inner half of the outline disappears under the colour and
    // about the stroke's radius stays visible outside. A translucent fill would let the inner half
    // show.
    Polygon(canvas, points, color);
}

// ---- Towers ----

// Unit coordinates (0..1 of the canvas) to pixels.
class TowerPen
{
public:
    // Keeps a reference to the canvas, so a pen must not outlive it; PaintTower makes one for a
    // single picture.
    explicit TowerPen(PixelCanvas& canvas)
        : _canvas(canvas), _w(static_cast<float>(canvas.Width())), _h(static_cast<float>(canvas.Height()))
    {
    }

    [[nodiscard]] Point P(float x, float y) const { return {x * _w, y * _h}; }
    [[nodiscard]] std::vector<Point> Ps(std::initializer_list<Point> units) const
    {
        std::vector<Point> out;
        for (const Point& u : units)
        {
            out.push_back(P(u.X, u.Y));
        }
        return out;
    }
    void Shape(std::initializer_list<Point> units, const Color& color) { Polygon(_canvas, Ps(units), color); }
    void Outlined(std::initializer_list<Point> units, const Color& color)
    {
        // Scales with the picture: 0.018 of a 160 pixel wide canvas is about 2.9 pixels.
        OutlinedPolygon(_canvas, Ps(units), color, _w * 0.018f);
    }
    // Widths are fractions of the canvas width and heights of its height, so equal numbers don't
    // make a square on a tall canvas.
    void Box(float x, float y, float w, float h, const Color& color)
    {
        _canvas.FillRect(x * _w, y * _h, w * _w, h * _h, color);
    }
    // The width is handed to Stroke as its radius, so the line is twice as thick: 0.012 on 160
    // pixels gives a radius of 1.92, nearly 4 pixels across.
    void Line(Point a, Point b, float width, const Color& color)
    {
        Stroke(_canvas, P(a.X, a.Y), P(b.X, b.Y), width * _w, color);
    }
    // The radius is taken from the width alone, which keeps the circle round when the canvas isn't
    // square.
    void Dot(float x, float y, float r, const Color& color) { _canvas.FillCircle(x * _w, y * _h, r * _w, color); }
    // Removes what has been painted so far; anything drawn afterwards can cover the hole again.
    void Cut(std::initializer_list<Point> units) { Erase(_canvas, Ps(units)); }

    // Mortar lines of staggered bricks inside a box, lighter on the lit left side.
    void Bricks(float left, float top, float right, float bottom, const Color& wall)
    {
        const Color mortar = Shade(wall, 0.72f);
        int row = 0;
        // One course is 0.055 high. The first line lies a full course below the top, and the loop
        // stops just short of the bottom edge.
        for (float y = top + 0.055f; y < bottom - 0.01f; y += 0.055f, ++row)
        {
            Box(left, y, right - left, 0.008f, mortar);
            // Odd rows shift by 0.06, half of the 0.12 brick length, which staggers the joints.
            const float offset = (row % 2 == 0) ? 0.0f : 0.06f;
            for (float x = left + offset + 0.12f; x < right - 0.02f; x += 0.12f)
            {
                // The joint fills the gap between two mortar lines exactly: a course of 0.055 less
                // the line's 0.008 leaves 0.047.
                Box(x, y - 0.047f, 0.012f, 0.047f, mortar);
            }
        }
        // Translucent strips laid over the finished bricks, light on the left and dark on the
        // right, so the mortar shows through both.
        Box(left, top, (right - left) * 0.16f, bottom - top, WithAlpha(Color::White(), 0.14f));
        Box(right - (right - left) * 0.18f, top, (right - left) * 0.18f, bottom - top, WithAlpha(kOutline, 0.16f));
    }

private:
    PixelCanvas& _canvas;
    float _w;
    float _h;
};

// The stone colours serve twice: for the intact towers and, in DrawDamage, for the rubble of the
// matching side.
const Color kAllyStone(0.8f, 0.78f, 0.72f, 1.0f);
const Color kAllyBanner(0.25f, 0.45f, 0.95f, 1.0f);
const Color kEnemyStone(0.46f, 0.4f, 0.42f, 1.0f);
const Color kEnemyBanner(0.85f, 0.18f, 0.15f, 1.0f);
const Color kGold(1.0f, 0.8f, 0.25f, 1.0f);
const Color kWood(0.55f, 0.35f, 0.18f, 1.0f);

// A square keep with battlements, a blue flag flying towards the enemy, a blue banner with a gold cog and an
// arched wooden gate.
void DrawAllyTower(TowerPen& pen)
{
    // The pole goes in before the flag and the battlements, so its ends are covered by them.
    pen.Line({0.5f, 0.02f}, {0.5f, 0.2f}, 0.015f, kOutline);
    pen.Outlined({{0.51f, 0.02f}, {0.78f, 0.06f}, {0.51f, 0.11f}}, kAllyBanner);
    for (int i = 0; i < 4; ++i)
    {
        // Four blocks with their left edges at 0.08, 0.32, 0.56 and 0.80. They reach down to 0.23,
        // and the ledge drawn next starts at 0.21 and hides their lower edges.
        const float x = 0.08f + static_cast<float>(i) * 0.24f;
        pen.Outlined({{x, 0.14f}, {x + 0.12f, 0.14f}, {x + 0.12f, 0.23f}, {x, 0.23f}}, kAllyStone);
    }
    pen.Outlined({{0.05f, 0.21f}, {0.95f, 0.21f}, {0.95f, 0.28f}, {0.05f, 0.28f}}, Shade(kAllyStone, 0.9f));
    pen.Outlined({{0.12f, 0.28f}, {0.88f, 0.28f}, {0.88f, 0.995f}, {0.12f, 0.995f}}, kAllyStone);
    pen.Bricks(0.12f, 0.28f, 0.88f, 0.99f, kAllyStone);
    // A shadow that the ledge casts on the wall, so it has to come after the bricks.
    pen.Box(0.12f, 0.28f, 0.76f, 0.02f, WithAlpha(kOutline, 0.3f));
    // Slit windows.
    for (float x : {0.22f, 0.74f})
    {
        pen.Box(x, 0.33f, 0.045f, 0.09f, kOutline);
    }
    // The banner (the centre of the sprite), with a gold cog.
    pen.Outlined({{0.35f, 0.32f}, {0.65f, 0.32f}, {0.65f, 0.64f}, {0.5f, 0.58f}, {0.35f, 0.64f}}, kAllyBanner);
    pen.Box(0.35f, 0.32f, 0.05f, 0.3f, Shade(kAllyBanner, 1.25f));
    pen.Box(0.33f, 0.31f, 0.34f, 0.015f, kWood);
    for (int i = 0; i < 8; ++i)
    {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        // Eight teeth, 45 degrees apart. The two offsets differ because x and y scale differently:
        // on 160 x 240 pixels, 0.075 and 0.05 are both 12 pixels, so the ring is round.
        pen.Dot(0.5f + 0.075f * std::cos(a), 0.41f + 0.05f * std::sin(a), 0.025f, kGold);
    }
    // Covers the inner parts of the teeth; the small blue dot after it makes the hole.
    pen.Dot(0.5f, 0.41f, 0.065f, kGold);
    pen.Dot(0.5f, 0.41f, 0.025f, kAllyBanner);
    // The arched gate with planks.
    pen.Dot(0.5f, 0.8f, 0.17f, kOutline);
    // As wide as the circle above it (twice 0.17), so the two join into an arch. The wooden pair
    // after it is 0.03 smaller on each side, and the dark rest becomes the frame.
    pen.Box(0.33f, 0.8f, 0.34f, 0.2f, kOutline);
    pen.Dot(0.5f, 0.8f, 0.14f, kWood);
    pen.Box(0.36f, 0.8f, 0.28f, 0.2f, kWood);
    for (float x : {0.43f, 0.5f, 0.57f})
    {
        pen.Box(x, 0.72f, 0.01f, 0.28f, Shade(kWood, 0.7f));
    }
    pen.Box(0.36f, 0.86f, 0.28f, 0.015f, Shade(kWood, 0.5f));
}

// A tapered fort of dark stone under a pointed red roof, a red flag flying towards the player, glowing windows,
// a torn red banner with a skull and an iron portcullis.
void DrawEnemyTower(TowerPen& pen)
{
    pen.Line({0.5f, 0.0f}, {0.5f, 0.12f}, 0.015f, kOutline);
    pen.Outlined({{0.49f, 0.01f}, {0.22f, 0.045f}, {0.49f, 0.08f}}, kEnemyBanner);
    // Wider at the foot than at the top, unlike the straight ally wall.
    pen.Outlined({{0.06f, 0.995f}, {0.2f, 0.3f}, {0.8f, 0.3f}, {0.94f, 0.995f}}, kEnemyStone);
    // The bricks stay between 0.2 and 0.8, the width at the top, so they don't run out over the
    // slanted sides.
    pen.Bricks(0.2f, 0.3f, 0.8f, 0.99f, kEnemyStone);
    // Light along the left slope and shade along the right one, following the slant that the
    // strips in Bricks can't.
    pen.Shape({{0.06f, 0.995f}, {0.2f, 0.3f}, {0.26f, 0.3f}, {0.14f, 0.995f}}, WithAlpha(Color::White(), 0.1f));
    pen.Shape({{0.94f, 0.995f}, {0.8f, 0.3f}, {0.74f, 0.3f}, {0.86f, 0.995f}}, WithAlpha(kOutline, 0.25f));
    // The roof with its spiked eaves.
    pen.Outlined({{0.5f, 0.09f}, {0.92f, 0.33f}, {0.08f, 0.33f}}, kEnemyBanner);
    // Repaints the right part of the roof darker, which gives it a second face.
    pen.Shape({{0.5f, 0.09f}, {0.92f, 0.33f}, {0.62f, 0.33f}}, Shade(kEnemyBanner, 0.7f));
    for (int i = 0; i < 6; ++i)
    {
        // Six spikes spread evenly from 0.12 to 0.88 along the eaves.
        const float x = 0.12f + static_cast<float>(i) * 0.152f;
        pen.Outlined({{x - 0.035f, 0.33f}, {x + 0.035f, 0.33f}, {x, 0.38f}}, Shade(kEnemyBanner, 0.55f));
    }
    // Glowing windows.
    for (float x : {0.27f, 0.69f})
    {
        pen.Box(x, 0.42f, 0.05f, 0.07f, kOutline);
        pen.Box(x + 0.01f, 0.43f, 0.03f, 0.05f, Color(1.0f, 0.65f, 0.15f, 1.0f));
    }
    // The banner (the centre of the sprite), torn at the bottom, with a skull.
    pen.Outlined({{0.37f, 0.4f},
                  {0.63f, 0.4f},
                  {0.63f, 0.66f},
                  {0.58f, 0.62f},
                  {0.54f, 0.67f},
                  {0.5f, 0.62f},
                  {0.46f, 0.67f},
                  {0.42f, 0.62f},
                  {0.37f, 0.66f}},
                 kEnemyBanner);
    pen.Box(0.35f, 0.39f, 0.3f, 0.015f, Shade(kWood, 0.6f));
    const Color bone(0.95f, 0.92f, 0.85f, 1.0f);
    // The skull is a round head, a box for the jaw and two dark eyes; the eyes must come last.
    pen.Dot(0.5f, 0.44f, 0.065f, bone);
    pen.Box(0.465f, 0.455f, 0.07f, 0.035f, bone);
    pen.Dot(0.47f, 0.44f, 0.02f, kOutline);
    pen.Dot(0.53f, 0.44f, 0.02f, kOutline);
    // The portcullis.
    pen.Box(0.34f, 0.76f, 0.32f, 0.24f, kOutline);
    // A dark opening inside the frame; the bars below are laid over it, uprights first and then
    // the crossbars.
    pen.Box(0.36f, 0.78f, 0.28f, 0.22f, Color(0.08f, 0.06f, 0.06f, 1.0f));
    const Color iron(0.5f, 0.5f, 0.55f, 1.0f);
    for (float x : {0.4f, 0.47f, 0.54f, 0.61f})
    {
        pen.Box(x, 0.78f, 0.015f, 0.22f, iron);
    }
    for (float y : {0.83f, 0.9f})
    {
        pen.Box(0.36f, y, 0.28f, 0.012f, iron);
    }
}

// Damage drawn over an intact tower: cracks and a broken corner, then soot and a bigger breach, then a ruin with
// its top gone, rubble at its foot and smoke above.
void DrawDamage(TowerPen& pen, int stage, bool enemy)
{
    const Color crack = Shade(kOutline, 1.0f);
    // The stages add up: stage 0 draws nothing, and stage 3 goes through all three blocks.
    if (stage >= 1)
    {
        pen.Line({0.2f, 0.5f}, {0.26f, 0.58f}, 0.012f, crack);
        pen.Line({0.26f, 0.58f}, {0.22f, 0.68f}, 0.012f, crack);
        pen.Line({0.22f, 0.68f}, {0.28f, 0.76f}, 0.012f, crack);
        pen.Line({0.78f, 0.33f}, {0.72f, 0.42f}, 0.012f, crack);
        pen.Line({0.72f, 0.42f}, {0.76f, 0.5f}, 0.012f, crack);
        // The outlines of the towers differ, so the broken corner does too: the end of the eaves
        // on the enemy's, the rightmost battlement on the ally's.
        if (enemy)
        {
            pen.Cut({{0.74f, 0.23f}, {0.95f, 0.3f}, {0.95f, 0.38f}, {0.82f, 0.36f}});
        }
        else
        {
            pen.Cut({{0.8f, 0.1f}, {1.0f, 0.1f}, {1.0f, 0.26f}, {0.86f, 0.22f}});
        }
    }
    if (stage >= 2)
    {
        // The soot goes on before the cuts of this stage, so none of it is left hanging in the
        // gaps. The first entry is spelled out as a tuple so the type of the list can be deduced.
        for (const auto& [x, y, r] : {std::tuple{0.3f, 0.35f, 0.12f}, {0.7f, 0.7f, 0.1f}, {0.25f, 0.85f, 0.08f}})
        {
            pen.Dot(x, y, r, WithAlpha(kOutline, 0.35f));
        }
        pen.Line({0.6f, 0.66f}, {0.7f, 0.74f}, 0.014f, crack);
        pen.Line({0.7f, 0.74f}, {0.66f, 0.86f}, 0.014f, crack);
        pen.Cut({{0.0f, 0.0f}, {0.42f, 0.0f}, {0.36f, 0.2f}, {0.2f, 0.3f}, {0.0f, 0.36f}});
        pen.Cut({{0.62f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.45f}, {0.84f, 0.38f}, {0.74f, 0.24f}});
    }
    if (stage >= 3)
    {
        // Removes everything above a ragged line between 0.55 and 0.70 of the height, including
        // what is left of the flag and the roof.
        pen.Cut({{0.0f, 0.0f},
                 {1.0f, 0.0f},
                 {1.0f, 0.7f},
                 {0.84f, 0.62f},
                 {0.72f, 0.68f},
                 {0.6f, 0.56f},
                 {0.46f, 0.64f},
                 {0.34f, 0.55f},
                 {0.2f, 0.63f},
                 {0.0f, 0.58f}});
        const Color stone = enemy ? kEnemyStone : kAllyStone;
        for (int i = 0; i < 9; ++i)
        {
            const float x = 0.08f + static_cast<float>(i) * 0.105f;
            // The sine moves the stones up and down between 0.89 and 0.99 so they look like a
            // heap, and the row always comes out the same.
            const float y = 0.94f - 0.05f * std::sin(static_cast<float>(i) * 1.7f);
            pen.Dot(x, y, 0.07f, kOutline);
            // The shade repeats over three stones: 0.75, 0.85 and 0.95 of the wall's colour.
            pen.Dot(x, y, 0.058f, Shade(stone, 0.75f + 0.1f * static_cast<float>(i % 3)));
        }
        for (const auto& [x, y, r] : {std::tuple{0.45f, 0.45f, 0.1f}, {0.56f, 0.33f, 0.13f}, {0.48f, 0.18f, 0.15f}})
        {
            // Smoke has to follow the cut, since it hangs in the area that was just erased.
            pen.Dot(x, y, r, Color(0.35f, 0.33f, 0.32f, 0.55f));
        }
    }
}

// The damage comes last, because it cracks, darkens and cuts pixels that are already painted.
void PaintTower(PixelCanvas& canvas, bool enemy, int stage)
{
    TowerPen pen(canvas);
    if (enemy)
    {
        DrawEnemyTower(pen);
    }
    else
    {
        DrawAllyTower(pen);
    }
    DrawDamage(pen, stage, enemy);
}

// ---- Arenas ----

// The backdrop spans the width of the view (1080 pixels for 10.8 world units) from the top of the ground up; its
// top fades into the camera's sky, so it joins the sky above it without an edge.
struct Backdrop
{
    Color Sky;
    Color Far;
    Color Near;
};

// Turns a world x into a pixel column: -5.4 gives 0, 0 gives 540 and -2.2 gives 320. The scale is
// fixed, so it fits a canvas 1080 pixels wide.
float PixelX(float worldX)
{
    return (worldX + 5.4f) * 100.0f;
}

void PaintSky(PixelCanvas& c, const Backdrop& look)
{
    const int h = c.Height();
    for (int y = 0; y < h; ++y)
    {
        const float t = static_cast<float>(y) / static_cast<float>(h);
        // Transparent in the top row and opaque from 35% of the height down: on 360 rows, row 63
        // has t = 0.175 and half the alpha.
        const float alpha = std::clamp(t / 0.35f, 0.0f, 1.0f);
        const Color row = WithAlpha(Mix(look.Sky, Color::White(), t * 0.35f), alpha);
        for (int x = 0; x < c.Width(); ++x)
        {
            // Overwrites the pixel with its alpha, so the sky must be painted before anything else
            // in a backdrop.
            c.SetPixel(x, y, row);
        }
    }
}

// A band of hills whose top follows a sum of waves, from a height above the bottom down to the bottom; filled
// column by column, with the top pixel of each column blended by how much of it the hill covers.
void Hills(PixelCanvas& c, float base, float amplitude, float wave, float phase, const Color& color)
{
    const float h = static_cast<float>(c.Height());
    for (int px = 0; px < c.Width(); ++px)
    {
        const float x = static_cast<float>(px) + 0.5f;
        // The weights 0.7 and 0.3 add up to 1, so the top stays within the amplitude of the base:
        // base 120 and amplitude 40 give hills 80 to 160 pixels high. The second, shorter wave
        // keeps the line from looking regular.
        const float top = std::clamp(
            h - base -
                amplitude * (std::sin(x / wave + phase) * 0.7f + std::sin(x / (wave * 0.43f) + phase * 2.0f) * 0.3f),
            0.0f, h);
        const int first = static_cast<int>(top);
        // A top at 200.25 covers three quarters of row 200, so the colour goes in there at 0.75.
        c.BlendPixel(px, first, color, 1.0f - (top - static_cast<float>(first)));
        for (int py = first + 1; py < c.Height(); ++py)
        {
            c.BlendPixel(px, py, color);
        }
    }
}

void Cloud(PixelCanvas& c, float x, float y, float size)
{
    const Color white(1.0f, 1.0f, 1.0f, 0.9f);
    // Three overlapping circles, slightly translucent, so the overlaps come out a little denser
    // than the rest.
    c.FillCircle(x, y, size, white);
    c.FillCircle(x - size * 0.9f, y + size * 0.3f, size * 0.7f, white);
    c.FillCircle(x + size * 0.9f, y + size * 0.25f, size * 0.75f, white);
}

// Props stand on the backdrop's bottom edge, between the towers (world x from -3 to 3) and at the far edges.
void Tree(PixelCanvas& c, float worldX, float height)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const Color leaf(0.25f, 0.55f, 0.25f, 1.0f);
    // The dark trunk is 3 pixels wider on each side than the wooden one painted over it, which
    // leaves an outline. The crown then hides the trunk's upper end.
    c.FillRect(x - 7.0f, h - height * 0.45f, 14.0f, height * 0.45f, kOutline);
    c.FillRect(x - 4.0f, h - height * 0.45f, 8.0f, height * 0.45f, kWood);
    const float r = height * 0.3f;
    c.FillCircle(x, h - height * 0.65f, r + 3.0f, kOutline);
    c.FillCircle(x, h - height * 0.65f, r, leaf);
    // A lighter spot up and to the left, on the same side as the light on the towers.
    c.FillCircle(x - r * 0.3f, h - height * 0.75f, r * 0.45f, Shade(leaf, 1.3f));
}

void Bush(PixelCanvas& c, float worldX, float size, const Color& leaf)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    // Outlines of all three circles first and fills after, so no dark ring runs through the middle
    // of the bush.
    for (const auto& [dx, r] : {std::pair{-0.6f, 0.7f}, {0.6f, 0.7f}, {0.0f, 1.0f}})
    {
        c.FillCircle(x + dx * size, h - size * 0.4f, r * size + 3.0f, kOutline);
    }
    for (const auto& [dx, r] : {std::pair{-0.6f, 0.7f}, {0.6f, 0.7f}, {0.0f, 1.0f}})
    {
        c.FillCircle(x + dx * size, h - size * 0.4f, r * size, leaf);
    }
    c.FillCircle(x - size * 0.3f, h - size * 0.8f, size * 0.3f, Shade(leaf, 1.3f));
}

// Paints from back to front: sky, clouds, far hills, near hills, then the props on the bottom
// edge.
void PaintGrassBackdrop(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Backdrop look{{0.55f, 0.75f, 0.95f, 1.0f}, {0.55f, 0.75f, 0.6f, 1.0f}, {0.4f, 0.68f, 0.35f, 1.0f}};
    PaintSky(c, look);
    Cloud(c, 260.0f, 150.0f, 34.0f);
    Cloud(c, 760.0f, 120.0f, 28.0f);
    Hills(c, 120.0f, 40.0f, 140.0f, 0.5f, look.Far);
    Hills(c, 60.0f, 30.0f, 90.0f, 2.0f, look.Near);
    Tree(c, -2.2f, 150.0f);
    Tree(c, 1.6f, 120.0f);
    Bush(c, -0.6f, 26.0f, Color(0.3f, 0.6f, 0.28f, 1.0f));
    Bush(c, 2.7f, 22.0f, Color(0.3f, 0.6f, 0.28f, 1.0f));
}

void Cactus(PixelCanvas& c, float worldX, float height)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const Color green(0.35f, 0.6f, 0.3f, 1.0f);
    // Draws one limb with its outline. An arm is two limbs, an upright and a piece that joins it
    // to the trunk.
    auto limb = [&](Point a, Point b, float r)
    {
        Stroke(c, a, b, r + 3.0f, kOutline);
        Stroke(c, a, b, r, green);
    };
    limb({x, h}, {x, h - height}, 12.0f);
    limb({x - 26.0f, h - height * 0.45f}, {x - 26.0f, h - height * 0.75f}, 8.0f);
    limb({x - 26.0f, h - height * 0.45f}, {x, h - height * 0.45f}, 8.0f);
    limb({x + 24.0f, h - height * 0.3f}, {x + 24.0f, h - height * 0.6f}, 8.0f);
    limb({x + 24.0f, h - height * 0.3f}, {x, h - height * 0.3f}, 8.0f);
    // Relink the trunk over the arms' outlines.
    Stroke(c, {x, h}, {x, h - height}, 12.0f, green);
    // A thin light line left of the trunk's middle, kept a few pixels short of both ends so it
    // stays inside.
    Stroke(c, {x - 4.0f, h - 6.0f}, {x - 4.0f, h - height + 4.0f}, 3.0f, Shade(green, 1.3f));
}

void Rock(PixelCanvas& c, float worldX, float size, const Color& stone)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    // The base lies on the bottom edge of the canvas, so the lower outline is mostly cut off.
    OutlinedPolygon(c,
                    {{x - size, h},
                     {x - size * 0.7f, h - size * 0.7f},
                     {x, h - size},
                     {x + size * 0.8f, h - size * 0.6f},
                     {x + size, h}},
                    stone, 3.0f);
    // A lighter facet on the upper left, laid over the finished stone.
    Polygon(c, {{x - size * 0.7f, h - size * 0.7f}, {x, h - size}, {x - size * 0.1f, h - size * 0.5f}},
            Shade(stone, 1.2f));
}

void PaintDesertBackdrop(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Backdrop look{{0.95f, 0.8f, 0.55f, 1.0f}, {0.9f, 0.7f, 0.45f, 1.0f}, {0.93f, 0.8f, 0.52f, 1.0f}};
    PaintSky(c, look);
    // A wider translucent disc first, then the bright one, so a halo is left around the sun.
    c.FillCircle(820.0f, 150.0f, 52.0f, Color(1.0f, 0.95f, 0.7f, 0.8f));
    c.FillCircle(820.0f, 150.0f, 40.0f, Color(1.0f, 0.98f, 0.85f, 1.0f));
    // Far pyramids.
    const float h = static_cast<float>(c.Height());
    // The foot is 60 pixels above the bottom. The far hills painted next are at least 90 - 28 = 62
    // pixels high, so they hide it.
    Polygon(c, {{250.0f, h - 60.0f}, {340.0f, h - 170.0f}, {430.0f, h - 60.0f}}, Shade(look.Far, 0.9f));
    // The right part again in a darker tone, as the side turned away from the light.
    Polygon(c, {{340.0f, h - 170.0f}, {430.0f, h - 60.0f}, {370.0f, h - 60.0f}}, Shade(look.Far, 0.75f));
    Hills(c, 90.0f, 28.0f, 160.0f, 1.0f, look.Far);
    Hills(c, 40.0f, 22.0f, 110.0f, 3.0f, look.Near);
    Cactus(c, -1.8f, 130.0f);
    Cactus(c, 2.3f, 100.0f);
    Rock(c, 0.4f, 26.0f, Color(0.7f, 0.55f, 0.4f, 1.0f));
}

void Pine(PixelCanvas& c, float worldX, float height)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const Color needles(0.15f, 0.4f, 0.3f, 1.0f);
    const Color snow(0.96f, 0.98f, 1.0f, 1.0f);
    c.FillRect(x - 6.0f, h - height * 0.2f, 12.0f, height * 0.2f, kWood);
    for (int i = 0; i < 3; ++i)
    {
        // Three tiers, each starting a quarter of the height lower and 0.4 of it tall, so each
        // laps over the hem of the one above. Going from the top down is what lets the lower tier
        // cover it.
        const float top = h - height + static_cast<float>(i) * height * 0.25f;
        const float bottom = top + height * 0.4f;
        const float half = height * (0.2f + 0.07f * static_cast<float>(i));
        OutlinedPolygon(c, {{x, top}, {x + half, bottom}, {x - half, bottom}}, needles, 3.0f);
        // The snow takes the tip of each tier and is narrower than the tier at that height, so
        // needles show beside it.
        Polygon(c, {{x, top}, {x + half * 0.45f, top + height * 0.18f}, {x - half * 0.45f, top + height * 0.18f}},
                snow);
    }
}

void PaintWinterBackdrop(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Backdrop look{{0.72f, 0.8f, 0.9f, 1.0f}, {0.62f, 0.68f, 0.8f, 1.0f}, {0.85f, 0.9f, 0.97f, 1.0f}};
    PaintSky(c, look);
    const float h = static_cast<float>(c.Height());
    // Each entry is the centre, the height of the peak and half the width of the foot.
    for (const auto& [x, peak, half] :
         {std::tuple{150.0f, 230.0f, 200.0f}, {560.0f, 260.0f, 240.0f}, {930.0f, 210.0f, 190.0f}})
    {
        Polygon(c, {{x - half, h - 40.0f}, {x, h - peak}, {x + half, h - 40.0f}}, look.Far);
        Polygon(c, {{x, h - peak}, {x + half, h - 40.0f}, {x + half * 0.3f, h - 40.0f}}, Shade(look.Far, 0.85f));
        // The outer corners lie on the slopes, at 0.3 of the way down: for a peak of 230 that is
        // 0.3 * 190 = 57 pixels below the tip. The two points between them sit at 0.24 and 0.32,
        // which makes the snow line ragged.
        Polygon(c,
                {{x, h - peak},
                 {x + half * 0.3f, h - peak + 0.3f * (peak - 40.0f)},
                 {x + half * 0.1f, h - peak + 0.24f * (peak - 40.0f)},
                 {x - half * 0.1f, h - peak + 0.32f * (peak - 40.0f)},
                 {x - half * 0.3f, h - peak + 0.3f * (peak - 40.0f)}},
                Color(0.97f, 0.98f, 1.0f, 1.0f));
    }
    Hills(c, 45.0f, 18.0f, 120.0f, 1.5f, look.Near);
    Pine(c, -2.4f, 170.0f);
    Pine(c, -1.5f, 120.0f);
    Pine(c, 2.0f, 150.0f);
    for (int i = 0; i < 40; ++i)
    {
        // Salts 1 and 2 keep x and y independent. The flakes lie from 60 pixels below the top to
        // 30 above the bottom, clear of the faded upper edge.
        c.FillCircle(Scatter(i, 1) * static_cast<float>(c.Width()), 60.0f + Scatter(i, 2) * (h - 90.0f), 3.0f,
                     Color(1.0f, 1.0f, 1.0f, 0.85f));
    }
}

void House(PixelCanvas& c, float worldX, float width, float height, const Color& wall, const Color& roof)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const float left = x - width * 0.5f;
    OutlinedPolygon(c, {{left, h}, {left, h - height}, {left + width, h - height}, {left + width, h}}, wall, 3.0f);
    // The roof sticks out 10 pixels on each side and covers the top line of the wall.
    OutlinedPolygon(c,
                    {{left - 10.0f, h - height}, {x, h - height - width * 0.55f}, {left + width + 10.0f, h - height}},
                    roof, 3.0f);
    const Color glass(1.0f, 0.88f, 0.5f, 1.0f);
    // Steps by 0.36 of the width and stops 20 pixels before the right wall, so an 18 pixel pane
    // still fits. At 130 wide the offsets are 23.4 and 70.2; the next, 117, is past the limit of
    // 110.
    for (float wx = left + width * 0.18f; wx < left + width - 20.0f; wx += width * 0.36f)
    {
        c.FillRect(wx - 2.0f, h - height * 0.8f - 2.0f, 22.0f, 26.0f, kOutline);
        c.FillRect(wx, h - height * 0.8f, 18.0f, 22.0f, glass);
    }
    // Painted after the windows, so the door stays whole where they would meet.
    c.FillRect(x - 12.0f, h - 40.0f, 24.0f, 40.0f, kOutline);
    c.FillRect(x - 9.0f, h - 37.0f, 18.0f, 37.0f, kWood);
}

void Lamp(PixelCanvas& c, float worldX)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    // The post ends inside the dark ring of the lamp, so no gap shows between them.
    Stroke(c, {x, h}, {x, h - 120.0f}, 4.0f, kOutline);
    c.FillCircle(x, h - 126.0f, 14.0f, kOutline);
    c.FillCircle(x, h - 126.0f, 10.0f, Color(1.0f, 0.9f, 0.5f, 1.0f));
}

void PaintTownBackdrop(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Backdrop look{{0.7f, 0.68f, 0.85f, 1.0f}, {0.55f, 0.52f, 0.65f, 1.0f}, {0.5f, 0.5f, 0.55f, 1.0f}};
    PaintSky(c, look);
    const float h = static_cast<float>(c.Height());
    // A far skyline with a church spire.
    for (int i = 0; i < 12; ++i)
    {
        // Blocks 80 wide every 95 pixels, with 15 pixel gaps. The last one starts at 1045 and runs
        // past the 1080 pixel edge, where Polygon clips it.
        const float x = static_cast<float>(i) * 95.0f;
        // The heights vary from 110 to 180 pixels, the same way each time.
        const float top = h - 110.0f - Scatter(i, 3) * 70.0f;
        Polygon(c, {{x, h}, {x, top}, {x + 80.0f, top}, {x + 80.0f, h}}, look.Far);
    }
    // The spire rises to 290 pixels, well above the tallest block, in a slightly darker tone so it
    // stands out from the row.
    Polygon(c, {{505.0f, h}, {505.0f, h - 200.0f}, {540.0f, h - 290.0f}, {575.0f, h - 200.0f}, {575.0f, h}},
            Shade(look.Far, 0.9f));
    House(c, -2.3f, 130.0f, 110.0f, Color(0.9f, 0.82f, 0.65f, 1.0f), Color(0.7f, 0.3f, 0.25f, 1.0f));
    House(c, -0.9f, 110.0f, 90.0f, Color(0.75f, 0.8f, 0.85f, 1.0f), Color(0.35f, 0.4f, 0.55f, 1.0f));
    House(c, 1.9f, 140.0f, 100.0f, Color(0.85f, 0.75f, 0.6f, 1.0f), Color(0.45f, 0.3f, 0.25f, 1.0f));
    Lamp(c, 0.5f);
    Lamp(c, 3.0f);
}

void Windmill(PixelCanvas& c, float worldX)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const Color wall(0.92f, 0.88f, 0.8f, 1.0f);
    OutlinedPolygon(c, {{x - 40.0f, h}, {x - 24.0f, h - 170.0f}, {x + 24.0f, h - 170.0f}, {x + 40.0f, h}}, wall, 3.0f);
    OutlinedPolygon(c, {{x - 30.0f, h - 170.0f}, {x, h - 205.0f}, {x + 30.0f, h - 170.0f}},
                    Color(0.65f, 0.3f, 0.2f, 1.0f), 3.0f);
    c.FillRect(x - 10.0f, h - 36.0f, 20.0f, 36.0f, kWood);
    const Point hub{x, h - 165.0f};
    for (int i = 0; i < 4; ++i)
    {
        // Four sails a quarter turn apart; the added 0.4 radians tilts them away from an upright
        // cross.
        const float a = 0.4f + static_cast<float>(i) * 3.14159265f / 2.0f;
        const Point tip{hub.X + 110.0f * std::cos(a), hub.Y + 110.0f * std::sin(a)};
        Stroke(c, hub, tip, 5.0f, kOutline);
        Stroke(c, hub, tip, 3.0f, kWood);
        // A vector at right angles to the arm, 18 pixels long, that gives the sail its width on
        // one side of the arm.
        const Point side{-std::sin(a) * 18.0f, std::cos(a) * 18.0f};
        // The cloth starts 30 pixels from the hub and runs to the tip, leaving the inner part of
        // the arm bare.
        OutlinedPolygon(c,
                        {{hub.X + 30.0f * std::cos(a), hub.Y + 30.0f * std::sin(a)},
                         tip,
                         {tip.X + side.X, tip.Y + side.Y},
                         {hub.X + 30.0f * std::cos(a) + side.X, hub.Y + 30.0f * std::sin(a) + side.Y}},
                        Color(0.95f, 0.93f, 0.88f, 1.0f), 2.0f);
    }
    // Last, so it covers the point where the four arms meet.
    c.FillCircle(hub.X, hub.Y, 9.0f, kOutline);
}

void Haystack(PixelCanvas& c, float worldX, float size)
{
    const float x = PixelX(worldX);
    const float h = static_cast<float>(c.Height());
    const Color hay(0.9f, 0.75f, 0.3f, 1.0f);
    // The centre is on the bottom edge, so just the upper half of the circle is on the canvas and
    // makes the dome.
    c.FillCircle(x, h, size + 3.0f, kOutline);
    c.FillCircle(x, h, size, hay);
    for (int i = -2; i <= 2; ++i)
    {
        // The lower ends are spread wider (0.4 of the size) than the upper ones (0.3), so the
        // straws fan out.
        Stroke(c, {x + static_cast<float>(i) * size * 0.3f, h - size * 0.8f},
               {x + static_cast<float>(i) * size * 0.4f, h}, 1.5f, Shade(hay, 0.75f));
    }
}

void Fence(PixelCanvas& c, float fromWorldX, float toWorldX)
{
    const float h = static_cast<float>(c.Height());
    const float x0 = PixelX(fromWorldX);
    const float x1 = PixelX(toWorldX);
    // The rails go first and the posts cover them, so the posts seem to stand in front.
    for (float y : {h - 22.0f, h - 42.0f})
    {
        Stroke(c, {x0, y}, {x1, y}, 4.0f, kOutline);
        Stroke(c, {x0, y}, {x1, y}, 2.5f, kWood);
    }
    // A post every 40 pixels from the left end; the right end gets one just when the length works
    // out to a multiple of that.
    for (float x = x0; x <= x1; x += 40.0f)
    {
        c.FillRect(x - 5.0f, h - 55.0f, 10.0f, 55.0f, kOutline);
        c.FillRect(x - 3.0f, h - 53.0f, 6.0f, 53.0f, kWood);
    }
}

void PaintWheatBackdrop(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const Backdrop look{{0.95f, 0.82f, 0.65f, 1.0f}, {0.8f, 0.7f, 0.4f, 1.0f}, {0.88f, 0.76f, 0.35f, 1.0f}};
    PaintSky(c, look);
    Cloud(c, 180.0f, 130.0f, 26.0f);
    Hills(c, 100.0f, 30.0f, 170.0f, 2.2f, Color(0.6f, 0.7f, 0.4f, 1.0f));
    Hills(c, 55.0f, 20.0f, 130.0f, 0.3f, look.Near);
    // Furrows across the near field.
    const float h = static_cast<float>(c.Height());
    // Starts 50 pixels above the bottom and steps by 12, which makes five lines. They are
    // translucent, so the hill behind still shows.
    for (float y = h - 50.0f; y < h; y += 12.0f)
    {
        c.FillRect(0.0f, y, static_cast<float>(c.Width()), 3.0f, WithAlpha(Shade(look.Near, 0.75f), 0.6f));
    }
    Windmill(c, -1.4f);
    Haystack(c, 1.0f, 40.0f);
    Haystack(c, 2.4f, 30.0f);
    Fence(c, -3.0f, -2.2f);
}

// The ground: a lit lip along the top where the fight stands, the base colour with scattered stones or tufts, and
// a darker band at the bottom.
struct GroundLook
{
    Color Base;
    Color Lip;
    Color Speck;
};

void PaintGroundBase(PixelCanvas& c, const GroundLook& look)
{
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    // Replaces whatever is on the canvas, so this must be the first call of a ground that uses it.
    c.Fill(look.Base);
    c.FillRect(0.0f, 0.0f, w, 16.0f, look.Lip);
    c.FillRect(0.0f, 16.0f, w, 4.0f, Shade(look.Base, 0.8f));
    c.FillRect(0.0f, h - 40.0f, w, 40.0f, Shade(look.Base, 0.85f));
    for (int i = 0; i < 70; ++i)
    {
        // Salts 7, 8 and 9 give x, y and radius their own sequences. On a height of 240, y runs
        // from 34, below the lip, to 230.
        const float x = Scatter(i, 7) * w;
        const float y = 34.0f + Scatter(i, 8) * (h - 44.0f);
        // Keep the middle of the ground plain: the fight's picture tests read its colour there.
        if (std::abs(x - w * 0.5f) < 30.0f && std::abs(y - h * 0.5f) < 30.0f)
        {
            continue;
        }
        // Between 3 and 8 pixels; the lighter spot after it scales with this radius.
        const float r = 3.0f + Scatter(i, 9) * 5.0f;
        c.FillCircle(x, y, r, look.Speck);
        c.FillCircle(x - r * 0.3f, y - r * 0.3f, r * 0.4f, Shade(look.Speck, 1.25f));
    }
}

void PaintGrassGround(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const GroundLook look{{0.35f, 0.7f, 0.3f, 1.0f}, {0.45f, 0.8f, 0.35f, 1.0f}, {0.28f, 0.58f, 0.25f, 1.0f}};
    PaintGroundBase(c, look);
    // Blades 18 pixels apart, rising from row 14 to row 2, so they stay within the 16 pixel lip in
    // a darker green.
    for (float x = 6.0f; x < static_cast<float>(c.Width()); x += 18.0f)
    {
        Polygon(c, {{x - 5.0f, 14.0f}, {x + 1.0f, 2.0f}, {x + 5.0f, 14.0f}}, Shade(look.Lip, 0.8f));
    }
    for (int i = 0; i < 12; ++i)
    {
        const float x = Scatter(i, 11) * static_cast<float>(c.Width());
        // Keeps the flowers between 50 and 90, above the plain spot around the middle of a 240
        // pixel ground.
        const float y = 50.0f + Scatter(i, 12) * 40.0f;
        // Even flowers are yellow and odd ones white; the four petals lie a quarter turn apart,
        // and the centre goes on top of them.
        const Color petal = i % 2 == 0 ? Color(1.0f, 0.95f, 0.4f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
        for (int p = 0; p < 4; ++p)
        {
            const float a = static_cast<float>(p) * 1.5708f;
            c.FillCircle(x + 4.0f * std::cos(a), y + 4.0f * std::sin(a), 3.0f, petal);
        }
        c.FillCircle(x, y, 2.0f, Color(0.9f, 0.5f, 0.2f, 1.0f));
    }
}

void PaintDesertGround(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const GroundLook look{{0.9f, 0.8f, 0.5f, 1.0f}, {0.96f, 0.88f, 0.6f, 1.0f}, {0.72f, 0.58f, 0.4f, 1.0f}};
    PaintGroundBase(c, look);
    const float w = static_cast<float>(c.Width());
    for (float y = 40.0f; y < static_cast<float>(c.Height()) - 50.0f; y += 36.0f)
    {
        std::vector<Point> ripple;
        for (float x = 0.0f; x <= w; x += 20.0f)
        {
            // Adding y to the phase shifts each ripple against the one above, so their crests
            // don't line up.
            ripple.push_back({x, y + 5.0f * std::sin(x / 60.0f + y)});
        }
        // Starts at 1, because each stroke joins a point to the one before it.
        for (size_t i = 1; i < ripple.size(); ++i)
        {
            // Leaves out pieces that end within 40 pixels of the middle column and 30 of row 120,
            // the middle of a 240 pixel ground, so the plain spot kept by PaintGroundBase stays
            // plain.
            if (std::abs(ripple[i].X - w * 0.5f) > 40.0f || std::abs(ripple[i].Y - 120.0f) > 30.0f)
            {
                Stroke(c, ripple[i - 1], ripple[i], 1.5f, Shade(look.Base, 0.88f));
            }
        }
    }
}

void PaintWinterGround(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const GroundLook look{{0.9f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.72f, 0.8f, 0.92f, 1.0f}};
    PaintGroundBase(c, look);
    // Patches of ice given by left end, height and width. All three stay clear of the centre at
    // (540, 120): the last reaches column 540, but no higher than row 184.
    for (const auto& [x, y, w] : {std::tuple{120.0f, 70.0f, 160.0f}, {800.0f, 90.0f, 200.0f}, {400.0f, 190.0f, 140.0f}})
    {
        Polygon(c, {{x, y}, {x + w, y - 6.0f}, {x + w * 0.9f, y + 12.0f}, {x + w * 0.1f, y + 14.0f}},
                Color(0.7f, 0.85f, 0.95f, 0.8f));
    }
}

void PaintTownGround(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const GroundLook look{{0.6f, 0.55f, 0.5f, 1.0f}, {0.7f, 0.66f, 0.6f, 1.0f}, {0.5f, 0.46f, 0.42f, 1.0f}};
    // Fills the canvas itself and doesn't call PaintGroundBase, so the paving has no scattered
    // stones or darker bottom band.
    c.Fill(look.Base);
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    // Cobblestones in staggered rows; the joints leave the middle of the ground on a stone.
    int row = 0;
    for (float y = 22.0f; y < h; y += 28.0f, ++row)
    {
        // Half of the 44 pixel stone, so the joints of neighbouring rows are staggered. Starting
        // at -22 leaves no gap at the left edge in either kind of row.
        const float offset = row % 2 == 0 ? 0.0f : 22.0f;
        for (float x = -22.0f + offset; x < w; x += 44.0f)
        {
            c.FillRect(x + 40.0f, y, 4.0f, 28.0f, Shade(look.Base, 0.7f));
            c.FillCircle(x + 12.0f, y + 8.0f, 4.0f, WithAlpha(look.Lip, 0.6f));
        }
        c.FillRect(0.0f, y, w, 3.0f, Shade(look.Base, 0.7f));
    }
    // The lip fills rows 0 to 18 and its shadow 18 to 22, exactly where the first row of stones
    // begins.
    c.FillRect(0.0f, 0.0f, w, 18.0f, look.Lip);
    c.FillRect(0.0f, 18.0f, w, 4.0f, Shade(look.Base, 0.6f));
}

void PaintWheatGround(PixelCanvas& c, const Engine::Sprite& /*sprite*/)
{
    const GroundLook look{{0.85f, 0.75f, 0.3f, 1.0f}, {0.75f, 0.6f, 0.25f, 1.0f}, {0.62f, 0.48f, 0.25f, 1.0f}};
    PaintGroundBase(c, look);
    // Wheat stalks with ears along the top.
    for (float x = 4.0f; x < static_cast<float>(c.Width()); x += 14.0f)
    {
        // At most 3 pixels either way, changing slowly with x, so neighbouring stalks bend
        // together like a wave.
        const float lean = std::sin(x * 0.07f) * 3.0f;
        Stroke(c, {x, 20.0f}, {x + lean, 2.0f}, 1.2f, Shade(look.Base, 0.8f));
        // Uses the same lean as the stalk, which keeps the ear on its tip.
        c.FillCircle(x + lean, 4.0f, 3.0f, Color(0.95f, 0.82f, 0.35f, 1.0f));
    }
}

// Links an arena id to its two painters. Both pointers have the signature that the registry takes,
// which is why the painters carry an unused sprite parameter.
struct ArenaArt
{
    std::string_view Id;
    void (*Backdrop)(PixelCanvas&, const Engine::Sprite&);
    void (*Ground)(PixelCanvas&, const Engine::Sprite&);
};

// Register goes through this table, so an arena gets its two names by having a row here.
const ArenaArt kArenas[] = {{Meta::ArenaSkinId::Grass, &PaintGrassBackdrop, &PaintGrassGround},
                            {Meta::ArenaSkinId::Desert, &PaintDesertBackdrop, &PaintDesertGround},
                            {Meta::ArenaSkinId::Winter, &PaintWinterBackdrop, &PaintWinterGround},
                            {Meta::ArenaSkinId::Town, &PaintTownBackdrop, &PaintTownGround},
                            {Meta::ArenaSkinId::WheatField, &PaintWheatBackdrop, &PaintWheatGround}};
} // namespace

// Can be called as often as needed: FightContent does so for each sprite it makes, and the names
// are registered by the first call.
void FightPainters::Register()
{
    // A static local is initialised once, even with several threads calling, so the lambda runs a
    // single time and later calls do next to nothing.
    static const bool registered = []
    {
        for (const bool enemy : {false, true})
        {
            for (int stage = 0; stage < kTowerStages; ++stage)
            {
                // enemy and stage are captured by value, because the painter runs long after these
                // loops have ended. All stages share PaintTower and differ just in these two
                // values.
                Engine::PainterRegistry::Register(TowerPainter(enemy, stage),
                                                  [enemy, stage](PixelCanvas& canvas, const Engine::Sprite&)
                                                  { PaintTower(canvas, enemy, stage); });
            }
        }
        for (const ArenaArt& arena : kArenas)
        {
            Engine::PainterRegistry::Register(ArenaBackdropPainter(arena.Id), arena.Backdrop);
            Engine::PainterRegistry::Register(ArenaGroundPainter(arena.Id), arena.Ground);
        }
        return true;
    }();
    (void)registered;
}

// The name is the key that joins a sprite to its painter, so sprites should get it from here and
// not spell it out. For the enemy at stage 2 it is "Tower Enemy 2".
std::string FightPainters::TowerPainter(bool enemy, int stage)
{
    return fmt::format("Tower {} {}", enemy ? "Enemy" : "Ally", stage);
}

// Takes the same id as ArenaGroundPainter; the different prefix keeps the two names of an arena
// apart in the registry.
std::string FightPainters::ArenaBackdropPainter(std::string_view arenaId)
{
    return fmt::format("Arena Backdrop {}", arenaId);
}

std::string FightPainters::ArenaGroundPainter(std::string_view arenaId)
{
    return fmt::format("Arena Ground {}", arenaId);
}
} // namespace Content
