/*
 * Draws the animated unit figures and hands them out as cached sprites. Frame turns progress into
 * a frame index and looks in a cache shared by its callers; on a miss it reads kind and tier from
 * the id, samples the pose for that frame and registers a painter holding both. When that painter
 * runs, it picks the colours, then lays strokes, dots and boxes from back to front through a pen
 * that maps figure units to canvas pixels. Look and pose are fixed at registration, so painting
 * depends on nothing that changes later.
 */
#include "art/UnitFigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

#include <fmt/format.h>

#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"

namespace Content
{
namespace
{
using Engine::Color;

// Used both for figure space, with y up, and for canvas pixels, with y down; ToCanvas is the only
// step between them, so never mix the two in one calculation.
struct Vec
{
    float X;
    float Y;
};

Color Shade(const Color& c, float f)
{
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// Projects p onto the line through a and b and clamps the foot of the projection to the segment,
// which is what gives strokes their round ends.
float SegmentDistance(Vec p, Vec a, Vec b)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    // This is the squared length, so the division below needs no root. It is zero for a dot, where
    // t stays 0 and the result is the distance to the point a.
    const float length = dx * dx + dy * dy;
    const float t = length > 0.0f ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length, 0.0f, 1.0f) : 0.0f;
    const float x = a.X + t * dx - p.X;
    const float y = a.Y + t * dy - p.Y;
    return std::sqrt(x * x + y * y);
}

// Draws in figure space: x right (the way the unit faces; the fight mirrors the enemy's side), y up from the feet,
// one unit = one pixel of a 60 x 80 figure; the whole figure is turned about its feet for a fall.
class Pen
{
public:
    // The scale comes from the width alone, so the canvas must keep the 60 to 80 ratio for the
    // figure to fit its height. The canvas is held by reference and must outlive the pen.
    Pen(Engine::PixelCanvas& canvas, float turn, float alpha)
        : _canvas(canvas), _cos(std::cos(turn)), _sin(std::sin(turn)), _alpha(alpha),
          _scale(static_cast<float>(canvas.Width()) / 60.0f)
    {
    }

    // A thick stroke with round ends.
    void Line(Vec a, Vec b, float radius, const Color& color) { Shape(a, b, radius, color); }
    void Dot(Vec c, float radius, const Color& color) { Shape(c, c, radius, color); }
    // An axis-aligned box in figure space (turned with the figure).
    void Box(Vec center, float halfWidth, float halfHeight, const Color& color)
    {
        // The shorter half becomes the stroke radius and the stroke is shortened by it at both
        // ends, because the flat ends add it back. A belt of halves 8.5 by 1.5 becomes a stroke
        // from -7 to 7 with radius 1.5, again 8.5 to each side.
        const float r = std::min(halfWidth, halfHeight);
        if (halfWidth >= halfHeight)
        {
            Shape({center.X - halfWidth + r, center.Y}, {center.X + halfWidth - r, center.Y}, r, color, true);
        }
        else
        {
            Shape({center.X, center.Y - halfHeight + r}, {center.X, center.Y + halfHeight - r}, r, color, true);
        }
    }

private:
    // Turns the point about the origin between the feet, then scales it and flips y. On an 84 x
    // 112 canvas the scale is 1.4, so the origin lands at (42, 109.2), two figure units above the
    // bottom edge.
    [[nodiscard]] Vec ToCanvas(Vec p) const
    {
        // Feet at the bottom centre of the canvas.
        const float x = p.X * _cos - p.Y * _sin;
        const float y = p.X * _sin + p.Y * _cos;
        const float cx = static_cast<float>(_canvas.Width()) * 0.5f + x * _scale;
        const float cy = static_cast<float>(_canvas.Height()) - 2.0f * _scale - y * _scale;
        return {cx, cy};
    }

    // Colours each pixel by its distance to the stroke, measured in canvas pixels after both ends
    // and the radius are converted. Later shapes blend over earlier ones, so the order of calls
    // decides what is in front.
    void Shape(Vec a, Vec b, float radius, const Color& color, bool square = false)
    {
        const Vec ca = ToCanvas(a);
        const Vec cb = ToCanvas(b);
        const float r = radius * _scale;
        // The bounds take one extra pixel for the soft edge and are cut to the canvas, so parts of
        // a figure that reach outside it are clipped.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ca.X, cb.X) - r - 1.0f)));
        const int x1 = std::min(_canvas.Width() - 1, static_cast<int>(std::ceil(std::max(ca.X, cb.X) + r + 1.0f)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ca.Y, cb.Y) - r - 1.0f)));
        const int y1 = std::min(_canvas.Height() - 1, static_cast<int>(std::ceil(std::max(ca.Y, cb.Y) + r + 1.0f)));
        Color painted = color;
        painted.a *= _alpha;
        for (int y = y0; y <= y1; ++y)
        {
            for (int x = x0; x <= x1; ++x)
            {
                const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // A square shape is a stroke whose ends are cut flat: the distance along the stroke is limited.
                float d = SegmentDistance(p, ca, cb);
                if (square)
                {
                    const float dx = cb.X - ca.X;
                    const float dy = cb.Y - ca.Y;
                    const float len = std::sqrt(dx * dx + dy * dy);
                    const float ux = len > 0.0f ? dx / len : _cos;
                    const float uy = len > 0.0f ? dy / len : _sin;
                    const float along = (p.X - (ca.X + cb.X) * 0.5f) * ux + (p.Y - (ca.Y + cb.Y) * 0.5f) * uy;
                    const float across = -(p.X - (ca.X + cb.X) * 0.5f) * uy + (p.Y - (ca.Y + cb.Y) * 0.5f) * ux;
                    // Taking the larger of the two distances gives square corners; half the length
                    // is subtracted so that the ends reach r past a and b, as the sides do.
                    d = std::max(std::abs(along) - len * 0.5f, std::abs(across));
                }
                // A pixel centre exactly on the edge gets half coverage, and the change from full
                // to none spans one pixel.
                const float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                if (coverage > 0.0f)
                {
                    _canvas.BlendPixel(x, y, painted, coverage);
                }
            }
        }
    }

    Engine::PixelCanvas& _canvas;
    float _cos;
    float _sin;
    float _alpha;
    float _scale;
};

// What stays the same through all the poses of a unit: parsed from its id and side, it selects
// colours, proportions and gear.
struct Look
{
    std::string Kind;
    bool Enemy = false;
    int Tier = 1;
};

struct Pose
{
    float Turn = 0.0f;     // fall about the feet, radians
    float Alpha = 1.0f;    // fades out at the end of a death
    float Bob = 0.0f;      // body height change
    float Lean = 0.0f;     // body tilt, + forward
    float LegSwing = 0.0f; // radians, front leg forward
    float ArmSwing = 0.0f; // weapon arm angle from hanging down, radians, + forward and up
    float Flash = 0.0f;    // white flash of a hit
};

// Expects t from 0 to 1. Fields a pose does not set keep their defaults, so only a death turns or
// fades the figure and only a hit flashes.
Pose PoseAt(UnitPose pose, float t)
{
    const float pi = std::numbers::pi_v<float>;
    Pose p;
    switch (pose)
    {
    case UnitPose::Idle:
        p.Bob = std::sin(t * 2.0f * pi) * 0.8f;
        p.ArmSwing = 0.5f + std::sin(t * 2.0f * pi) * 0.08f;
        break;
    case UnitPose::Walk:
        // Bob peaks when the sine is 0 and the legs pass each other, and is 0 at full stride. The
        // arm takes the opposite sign to the front leg.
        p.LegSwing = std::sin(t * 2.0f * pi) * 0.5f;
        p.Bob = std::abs(std::cos(t * 2.0f * pi)) * 1.5f;
        p.ArmSwing = 0.6f - std::sin(t * 2.0f * pi) * 0.3f;
        p.Lean = 0.06f;
        break;
    // The three arm pieces meet: 0.5 rises to 2.5 at t = 0.45, drops to 0.2 at 0.6 and returns to
    // 0.5 at 1. Change an end value together with its neighbour or the arm jumps.
    case UnitPose::Attack:
        // Wind up to the event in the middle of the animation, strike through it, recover.
        p.ArmSwing = t < 0.45f ? 0.5f + t / 0.45f * 2.0f
                               : (t < 0.6f ? 2.5f - (t - 0.45f) / 0.15f * 2.3f : 0.2f + (t - 0.6f) * 0.75f);
        p.Lean = t < 0.45f ? -0.1f : (t < 0.7f ? 0.18f : 0.05f);
        p.LegSwing = 0.25f;
        break;
    case UnitPose::Hit:
        p.Lean = -0.3f * (1.0f - t);
        p.Flash = 1.0f - t;
        p.ArmSwing = 0.2f;
        break;
    case UnitPose::Death:
        // The negative turn tips the figure forward, flat from t = 0.625. The fade starts at 0.55
        // and ends at 0.9, so the last of the six frames, at about 0.917, has alpha 0.
        p.Turn = -std::min(1.0f, t * 1.6f) * pi * 0.5f;
        p.Alpha = t < 0.55f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.55f) / 0.35f);
        p.ArmSwing = 1.5f;
        break;
    }
    return p;
}

struct Palette
{
    Color Skin;
    Color Armor;
    Color Cloth;
    Color Trim;
    Color Metal;
    Color Dark;
};

Palette PaletteOf(const Look& look)
{
    Palette p;
    p.Dark = Color(0.1f, 0.08f, 0.08f, 1.0f);
    p.Metal = Color(0.82f, 0.85f, 0.9f, 1.0f);
    // Trim climbs from bronze to gold to white with the tier.
    const Color trims[] = {Color(0.7f, 0.45f, 0.2f, 1.0f), Color(0.95f, 0.8f, 0.25f, 1.0f),
                           Color(0.95f, 0.95f, 0.95f, 1.0f), Color(0.75f, 0.35f, 0.95f, 1.0f)};
    // Tiers 1 to 4 pick one entry each and higher tiers stay on the fourth.
    p.Trim = trims[std::clamp(look.Tier - 1, 0, 3)];
    if (look.Enemy)
    {
        p.Skin = Color(0.45f, 0.68f, 0.3f, 1.0f);
        p.Armor = Color(1.0f, 0.35f, 0.3f, 1.0f);
        p.Cloth = Color(0.4f, 0.28f, 0.18f, 1.0f);
    }
    else
    {
        p.Skin = Color(0.96f, 0.78f, 0.62f, 1.0f);
        p.Armor = Color(0.3f, 0.5f, 1.0f, 1.0f);
        p.Cloth = Color(0.85f, 0.82f, 0.7f, 1.0f);
    }
    // Kinds override only the armour colour. A swordsman, or a kind not named here, keeps the
    // colour of its side; spearman and axeman look the same on both sides.
    if (look.Kind == "archer")
    {
        p.Armor = look.Enemy ? Color(0.5f, 0.4f, 0.15f, 1.0f) : Color(0.2f, 0.6f, 0.3f, 1.0f);
    }
    else if (look.Kind == "tank")
    {
        p.Armor = look.Enemy ? Color(0.45f, 0.45f, 0.5f, 1.0f) : Color(0.55f, 0.6f, 0.7f, 1.0f);
    }
    else if (look.Kind == "spearman")
    {
        p.Armor = Color(0.2f, 0.65f, 0.75f, 1.0f);
    }
    else if (look.Kind == "demolitionist" || look.Kind == "bombardier")
    {
        p.Armor = look.Enemy ? Color(0.55f, 0.3f, 0.5f, 1.0f) : Color(0.9f, 0.55f, 0.15f, 1.0f);
    }
    else if (look.Kind == "axeman")
    {
        p.Armor = Color(0.5f, 0.22f, 0.1f, 1.0f);
    }
    return p;
}

Vec Rotate(Vec origin, float length, float angle)
{
    // Angle 0 hangs straight down; positive swings forward (+x).
    return {origin.X + std::sin(angle) * length, origin.Y - std::cos(angle) * length};
}

// Paints back to front: legs, back items, back arm, body, head, weapon arm, flash. Moving a block
// changes what covers what.
void PaintFigure(Engine::PixelCanvas& canvas, const Look& look, const Pose& pose)
{
    const Palette c = PaletteOf(look);
    Pen pen(canvas, pose.Turn, pose.Alpha);
    const bool big = look.Kind == "tank";
    const bool slim = look.Kind == "archer" || look.Kind == "spearman";
    // Half widths in figure units; the flash below reuses this value, so it follows the build.
    const float bodyHalf = big ? 11.0f : (slim ? 6.5f : 8.5f);
    const float hip = 22.0f + pose.Bob;
    const float shoulder = hip + (big ? 22.0f : 20.0f);
    // Orcs stoop.
    const float lean = (pose.Lean + (look.Enemy ? 0.25f : 0.0f)) * 10.0f;
    // The lean is a sideways shift, not a rotation: an idle enemy has 0.25 * 10 = 2.5, so its
    // shoulders move 2.5 units forward and its head 3.25, while the hips stay put.
    const Vec shoulderAt{lean, shoulder};
    const Vec headAt{lean * 1.3f, shoulder + 10.0f};

    // Legs.
    for (float side : {-1.0f, 1.0f})
    {
        // The side's sign swings the legs in opposite directions. The leg length follows the hip,
        // so a straight leg ends at height 2 however the body bobs.
        const Vec foot = Rotate({side * 3.0f, hip}, hip - 2.0f, pose.LegSwing * side);
        pen.Line({side * 3.0f, hip}, foot, big ? 4.5f : 3.5f, Shade(c.Cloth, 0.7f));
        pen.Line({foot.X - 1.0f, foot.Y}, {foot.X + 3.0f, foot.Y}, 2.5f, c.Dark);
    }
    // Back items: the archer's quiver, the bombers' bomb.
    if (look.Kind == "archer")
    {
        pen.Line({lean - 7.0f, shoulder - 2.0f}, {lean - 5.0f, shoulder - 16.0f}, 3.0f, Shade(c.Cloth, 0.5f));
        pen.Line({lean - 8.0f, shoulder + 2.0f}, {lean - 7.0f, shoulder - 2.0f}, 1.0f, c.Trim);
    }
    if (look.Kind == "bombardier")
    {
        pen.Dot({lean - 10.0f, shoulder - 8.0f}, 8.0f, c.Dark);
        pen.Line({lean - 12.0f, shoulder}, {lean - 15.0f, shoulder + 5.0f}, 1.0f, Color(1.0f, 0.8f, 0.3f, 1.0f));
    }
    // The back arm, behind the body.
    pen.Line({shoulderAt.X - 2.0f, shoulderAt.Y - 2.0f},
             Rotate({shoulderAt.X - 2.0f, shoulderAt.Y - 2.0f}, 14.0f, 0.3f), 3.0f, Shade(c.Armor, 0.75f));
    // Body: a tunic with a belt in the tier's trim.
    pen.Box({lean * 0.5f, (hip + shoulder) * 0.5f}, bodyHalf, (shoulder - hip) * 0.5f + 2.0f, c.Armor);
    pen.Box({lean * 0.5f, hip + 3.0f}, bodyHalf, 1.5f, c.Trim);
    // Head and headgear.
    pen.Dot(headAt, big ? 8.0f : 7.0f, c.Skin);
    pen.Dot({headAt.X + 3.0f, headAt.Y + 1.0f}, 1.2f, c.Dark);
    if (look.Enemy)
    {
        // Orc ears, tusks, and horns for the heavy ones.
        pen.Line({headAt.X - 5.0f, headAt.Y + 1.0f}, {headAt.X - 12.0f, headAt.Y + 5.0f}, 1.6f, c.Skin);
        pen.Line({headAt.X + 4.0f, headAt.Y - 3.0f}, {headAt.X + 5.0f, headAt.Y - 1.0f}, 0.9f, Color::White());
        if (look.Kind == "axeman" || look.Kind == "tank")
        {
            pen.Line({headAt.X - 4.0f, headAt.Y + 5.0f}, {headAt.X - 8.0f, headAt.Y + 12.0f}, 1.8f, c.Cloth);
            pen.Line({headAt.X + 4.0f, headAt.Y + 5.0f}, {headAt.X + 8.0f, headAt.Y + 12.0f}, 1.8f, c.Cloth);
        }
    }
    // Each kind's headgear sits relative to headAt, so it follows lean and bob. A kind without a
    // branch stays bareheaded.
    if (look.Kind == "swordsman" || look.Kind == "tank" || look.Kind == "axeman")
    {
        pen.Box({headAt.X, headAt.Y + 4.0f}, big ? 8.5f : 7.5f, 3.5f, look.Enemy ? Shade(c.Armor, 0.8f) : c.Metal);
        pen.Box({headAt.X, headAt.Y + 1.0f}, 1.0f, 3.0f, c.Trim);
    }
    else if (look.Kind == "archer")
    {
        pen.Line({headAt.X - 7.0f, headAt.Y - 2.0f}, {headAt.X + 1.0f, headAt.Y + 9.0f}, 3.0f, c.Armor);
        pen.Line({headAt.X + 1.0f, headAt.Y + 9.0f}, {headAt.X + 6.0f, headAt.Y + 5.0f}, 2.0f, c.Armor);
    }
    else if (look.Kind == "spearman")
    {
        pen.Line({headAt.X - 6.0f, headAt.Y + 4.0f}, {headAt.X, headAt.Y + 12.0f}, 2.0f, c.Metal);
        pen.Line({headAt.X, headAt.Y + 12.0f}, {headAt.X + 6.0f, headAt.Y + 4.0f}, 2.0f, c.Metal);
    }
    else if (look.Kind == "demolitionist")
    {
        pen.Box({headAt.X + 1.0f, headAt.Y + 2.0f}, 7.0f, 1.5f, c.Dark);
        pen.Dot({headAt.X + 4.0f, headAt.Y + 2.0f}, 2.2f, Color(0.6f, 0.85f, 1.0f, 1.0f));
    }
    else if (look.Kind == "bombardier")
    {
        pen.Box({headAt.X, headAt.Y + 6.0f}, 11.0f, 1.5f, c.Dark);
        pen.Box({headAt.X, headAt.Y + 9.0f}, 5.5f, 3.0f, c.Dark);
    }
    // Front arm with its weapon.
    const Vec hand = Rotate(shoulderAt, 14.0f, pose.ArmSwing);
    const float a = pose.ArmSwing;
    // Unit vector from shoulder to hand. Weapons extend along it and so turn with the arm;
    // (-along.Y, along.X) is the direction across it.
    const Vec along{std::sin(a), -std::cos(a)};
    pen.Line(shoulderAt, hand, 3.2f, c.Armor);
    pen.Dot(hand, 2.5f, c.Skin);
    if (look.Kind == "swordsman")
    {
        pen.Line(hand, {hand.X + along.X * 18.0f, hand.Y + along.Y * 18.0f}, 1.6f, c.Metal);
        pen.Line({hand.X - along.Y * 3.0f, hand.Y + along.X * 3.0f}, {hand.X + along.Y * 3.0f, hand.Y - along.X * 3.0f},
                 1.2f, c.Trim);
    }
    else if (look.Kind == "archer")
    {
        // The bow is held out in front, its string at the hand.
        const Vec top{hand.X + 4.0f, hand.Y + 12.0f};
        // Offsets from the hand ignore the arm's angle, so the bow moves with the hand but stays
        // upright.
        const Vec bottom{hand.X + 4.0f, hand.Y - 12.0f};
        pen.Line(top, {hand.X + 9.0f, hand.Y}, 1.5f, Color(0.55f, 0.35f, 0.15f, 1.0f));
        pen.Line({hand.X + 9.0f, hand.Y}, bottom, 1.5f, Color(0.55f, 0.35f, 0.15f, 1.0f));
        pen.Line(top, bottom, 0.5f, Color::White());
    }
    else if (look.Kind == "tank")
    {
        pen.Line(hand, {hand.X + along.X * 12.0f, hand.Y + along.Y * 12.0f}, 1.5f, Color(0.45f, 0.3f, 0.15f, 1.0f));
        pen.Dot({hand.X + along.X * 13.0f, hand.Y + along.Y * 13.0f}, 4.0f, Shade(c.Metal, 0.8f));
        // The tower shield covers the front.
        pen.Box({lean + 12.0f, (hip + shoulder) * 0.5f}, 4.0f, 14.0f, Shade(c.Armor, 0.8f));
        // Placed from the lean and body height rather than the hand, so the shield stays in front
        // while the mace swings.
        pen.Box({lean + 12.0f, (hip + shoulder) * 0.5f}, 1.5f, 11.0f, c.Trim);
    }
    else if (look.Kind == "spearman")
    {
        // The shaft runs 14 units behind the hand and 24 ahead, and the tip adds 6 more.
        pen.Line({hand.X - along.X * 14.0f, hand.Y - along.Y * 14.0f},
                 {hand.X + along.X * 24.0f, hand.Y + along.Y * 24.0f}, 1.2f, Color(0.55f, 0.35f, 0.15f, 1.0f));
        pen.Line({hand.X + along.X * 24.0f, hand.Y + along.Y * 24.0f},
                 {hand.X + along.X * 30.0f, hand.Y + along.Y * 30.0f}, 2.0f, c.Metal);
    }
    else if (look.Kind == "axeman")
    {
        const Vec head{hand.X + along.X * 14.0f, hand.Y + along.Y * 14.0f};
        pen.Line(hand, head, 1.4f, Color(0.45f, 0.3f, 0.15f, 1.0f));
        // The blade sticks out on the side that leads as the arm angle falls, so it points into
        // the strike.
        pen.Line({head.X - along.Y * 1.0f, head.Y + along.X * 1.0f}, {head.X + along.Y * 6.0f, head.Y - along.X * 6.0f},
                 3.5f, c.Metal);
    }
    else
    {
        // The bombers hold a bomb with a lit fuse.
        pen.Dot({hand.X + along.X * 4.0f, hand.Y + along.Y * 4.0f}, 5.0f, c.Dark);
        // Also reached by any kind without a weapon branch above. The spark's offset of (2, 6) is
        // not turned with the arm, so it stays on top of the bomb.
        pen.Dot({hand.X + along.X * 4.0f + 2.0f, hand.Y + along.Y * 4.0f + 6.0f}, 1.5f, Color(1.0f, 0.7f, 0.2f, 1.0f));
    }
    // Drawn last so that it covers the gear too; its opacity starts near 0.5 in the first hit
    // frame and shrinks with Flash.
    if (pose.Flash > 0.0f)
    {
        // The hit flash: a white glow over the body.
        pen.Box({lean * 0.5f, (hip + shoulder) * 0.5f}, bodyHalf + 2.0f, (shoulder - hip) * 0.5f + 12.0f,
                Color(1.0f, 1.0f, 1.0f, 0.55f * pose.Flash));
    }
}

// Splits at the first dash: "archer-2" gives archer and tier 2. Without a dash the whole id is the
// kind and the tier stays 1.
Look LookOf(const std::string& unitId, bool enemy)
{
    Look look;
    look.Enemy = enemy;
    const auto dash = unitId.find('-');
    look.Kind = unitId.substr(0, dash);
    if (dash != std::string::npos)
    {
        // atoi gives 0 for text that is not a number, which the lower bound turns into tier 1.
        look.Tier = std::max(1, std::atoi(unitId.c_str() + dash + 1));
    }
    return look;
}
} // namespace

// Names are matched exactly, including case, and an unmatched name falls through to Attack.
UnitPose UnitFigures::PoseOf(const std::string& animation)
{
    if (animation == "Walk")
    {
        return UnitPose::Walk;
    }
    if (animation == "Idle" || animation == "Show" || animation.empty())
    {
        return UnitPose::Idle;
    }
    if (animation == "Hit")
    {
        return UnitPose::Hit;
    }
    if (animation == "Death")
    {
        return UnitPose::Death;
    }
    return UnitPose::Attack;
}

int UnitFigures::FrameIndex(float progress)
{
    // Progress 0.5 gives frame 3; progress 1 would give 6, so the clamp keeps it on the last
    // frame, 5.
    return std::clamp(static_cast<int>(progress * kFrames), 0, kFrames - 1);
}

Engine::SpritePtr UnitFigures::Frame(const std::string& unitId, bool enemy, UnitPose pose, float progress)
{
    const int frame = FrameIndex(progress);
    using Key = std::tuple<std::string, bool, UnitPose, int>;
    // Holds every frame made so far for the rest of the program, so callers get the same sprite
    // for the same key and a change to it shows everywhere.
    static std::map<Key, Engine::SpritePtr> frames;
    const Key key{unitId, enemy, pose, frame};
    if (auto it = frames.find(key); it != frames.end())
    {
        return it->second;
    }
    const Look look = LookOf(unitId, enemy);
    // Sampled at the middle of the frame, from about 0.083 to 0.917, and not at the caller's
    // progress, since the sprite serves every progress with this index.
    const Pose drawn = PoseAt(pose, (static_cast<float>(frame) + 0.5f) / kFrames);
    auto sprite = std::make_shared<Engine::Sprite>();
    // Each part of the key goes into the name, which also forms the painter's name; leaving one
    // out would let two different frames share a painter.
    sprite->Name = fmt::format("unit {} {} {} {}", unitId, enemy ? "enemy" : "ally", static_cast<int>(pose), frame);
    sprite->Painter = "Unit " + sprite->Name;
    // 1.4 times the 60 x 80 figure; keep this ratio, since the pen scales by width.
    sprite->Size = {84.0f, 112.0f};
    // Look and pose are captured by copy because the painter outlives this call.
    Engine::PainterRegistry::Register(sprite->Painter, [look, drawn](Engine::PixelCanvas& canvas, const Engine::Sprite&)
                                      { PaintFigure(canvas, look, drawn); });
    frames.emplace(key, sprite);
    return sprite;
}
} // namespace Content
