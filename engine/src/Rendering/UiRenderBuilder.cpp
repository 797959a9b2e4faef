/*
 * Turns UI components and world texts into render items made of screen-space quads. AddUi collects
 * the clip rectangles of scroll views and masks, walks the graphics in draw order, finds the
 * camera view for each and passes it to the Add method for its type. Those methods work in the
 * component's local space and call Project last, so slicing, filling and text layout need to know
 * nothing of cameras. Items gather in a local list first, so the clip can be set on whatever a
 * graphic added before they move to the render list.
 */
#include "engine/Rendering/UiRenderBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>

#include "QuadBuilder.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/TextLayout.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectMask2D.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextMetrics.h"
#include "engine/Ui/UiLineRenderer.h"
#include "engine/Ui/UiMaterial.h"
#include "engine/Ui/WorldText.h"

namespace Engine
{
namespace
{
// UI sprites count their pixels against this many per canvas unit, as sliced borders are drawn in UI.
constexpr float kReferencePixelsPerUnit = 100.0f;

// A local polygon of up to four corners (a triangle repeats its last corner), with texture coordinates.
struct LocalPoly
{
    // Each point pairs with the texture coordinate at the same index. FromQuad goes round from the
    // bottom left: bottom right, top right, top left.
    std::array<Vector2, 4> Points;
    std::array<Vector2, 4> Uvs;
};

LocalPoly FromQuad(const Detail::LocalQuad& q)
{
    const float x0 = q.Area.x;
    const float x1 = q.Area.x + q.Area.width;
    const float y0 = q.Area.y;
    const float y1 = q.Area.y + q.Area.height;
    const float u0 = q.Uv.x;
    const float u1 = q.Uv.x + q.Uv.width;
    // Texture v grows downwards while local y grows upwards, so the bottom corners take the larger
    // v.
    const float vTop = q.Uv.y;
    const float vBottom = q.Uv.y + q.Uv.height;
    return {{Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)},
            {Vector2(u0, vBottom), Vector2(u1, vBottom), Vector2(u1, vTop), Vector2(u0, vTop)}};
}

RenderQuad Project(const Transform& transform, const RenderView& view, const LocalPoly& poly)
{
    RenderQuad quad;
    std::array<Vector3, 4> corners;
    for (size_t i = 0; i < 4; ++i)
    {
        corners[i] = Vector3(poly.Points[i].x, poly.Points[i].y, 0.0f);
    }
    // The corners go from local to world here, and from world to screen in the loop below.
    transform.TransformPoints(corners);
    for (size_t i = 0; i < 4; ++i)
    {
        const Vector3 screen = view.WorldToScreen(corners[i]);
        quad.Corners[i] = {screen.x, screen.y};
        quad.Uvs[i] = poly.Uvs[i];
    }
    return quad;
}

// Screen pixels per local unit upwards, for font sizes.
float ScreenScale(const Transform& transform, const RenderView& view)
{
    const Vector3 a = view.WorldToScreen(transform.TransformPoint(Vector3(0.0f, 0.0f, 0.0f)));
    const Vector3 b = view.WorldToScreen(transform.TransformPoint(Vector3(0.0f, 1.0f, 0.0f)));
    // Taking the distance between the two projected points makes the scale independent of
    // rotation. If they land 2 pixels apart, a local unit is 2 pixels.
    return Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

Vector2 UvOf(const Rect& area, Vector2 p)
{
    // Gives v 1 at the bottom of the area and 0 at the top, matching FromQuad. The area must have
    // a width and height; AddImage turns empty ones away before this is reached.
    return {(p.x - area.x) / area.width, 1.0f - (p.y - area.y) / area.height};
}

// Where a ray from a point inside (or on the edge of) the area leaves it.
Vector2 Exit(const Rect& area, Vector2 from, float degrees)
{
    const float dx = std::cos(degrees * Mathf::kDeg2Rad);
    const float dy = std::sin(degrees * Mathf::kDeg2Rad);
    // The distance along the ray. Each axis can offer one wall, and the nearer one is where the
    // ray leaves.
    float t = std::numeric_limits<float>::infinity();
    // A direction almost parallel to an axis skips that axis, because the cosine of 90 degrees is
    // not exactly 0 in floats and would give a huge or wrong-signed distance.
    if (dx > 1e-6f)
    {
        t = std::min(t, (area.x + area.width - from.x) / dx);
    }
    else if (dx < -1e-6f)
    {
        // Both the numerator and dx are negative here, so the distance comes out positive.
        t = std::min(t, (area.x - from.x) / dx);
    }
    if (dy > 1e-6f)
    {
        t = std::min(t, (area.y + area.height - from.y) / dy);
    }
    else if (dy < -1e-6f)
    {
        t = std::min(t, (area.y - from.y) / dy);
    }
    // Rounding can put the start slightly outside the area, which makes the distance negative; the
    // ray then stays at its start.
    if (!std::isfinite(t) || t < 0.0f)
    {
        t = 0.0f;
    }
    return {from.x + dx * t, from.y + dy * t};
}

// Builds the visible part of a radial fill as triangles around a pivot. It finds the start angle
// and sweep, collects the angles at which the outline turns a corner, and joins each pair of
// neighbouring angles to the pivot. Angles are in degrees, counted counter-clockwise from the
// right.
void RadialFan(const Image& image, const Rect& area, std::vector<LocalPoly>& out)
{
    // Keeps the origin within 0 to 3, so it can index the four-entry tables below.
    const int origin = image.FillOrigin() & 3;
    Vector2 pivot = area.Center();
    float span = 360.0f;
    float clockwiseStart = 0.0f;
    const float l = area.x;
    const float r = area.x + area.width;
    const float b = area.y;
    const float t = area.y + area.height;
    const Vector2 c = area.Center();
    switch (image.GetFillMethod())
    {
    case FillMethod::Radial90:
    {
        span = 90.0f;
        // Both tables are indexed by the origin and must stay in step. Origin 0 pivots on the
        // bottom left and starts at 90 degrees, straight up, so a clockwise quarter turn ends at
        // 0, along the bottom edge.
        const Vector2 corners[4] = {{l, b}, {l, t}, {r, t}, {r, b}};
        const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        pivot = corners[origin];
        clockwiseStart = starts[origin];
        break;
    }
    case FillMethod::Radial180:
    {
        span = 180.0f;
        // The pivot is the middle of an edge. Origin 0 is the bottom edge, which starts at 180
        // degrees and turns clockwise over the top to 0.
        const Vector2 edges[4] = {{c.x, b}, {l, c.y}, {c.x, t}, {r, c.y}};
        const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        pivot = edges[origin];
        clockwiseStart = starts[origin];
        break;
    }
    default:
    {
        // The full circle keeps the centre as pivot, and origin 0 starts straight down.
        const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        clockwiseStart = starts[origin];
        break;
    }
    }
    // Radial90 at a fill of 0.5 sweeps 45 degrees.
    const float sweep = span * image.FillAmount();
    if (sweep <= 0.0f)
    {
        return;
    }
    // Clockwise turns towards smaller angles (y points up); counter-clockwise starts at the span's other end
    // for the partial fans, or at the same start for the full circle.
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    // Radial90 from origin 0 starts at 90 clockwise, or at 90 - 90 = 0 counter-clockwise, and
    // covers the same quarter either way.
    const float start = image.FillClockwise() || span >= 360.0f ? clockwiseStart : clockwiseStart - span;
    // The boundary is straight between the rect's corners, so the fan needs the sweep's ends and the corners
    // it passes.
    std::vector<float> offsets{0.0f, sweep};
    for (const Vector2 corner : {Vector2(l, b), Vector2(l, t), Vector2(r, t), Vector2(r, b)})
    {
        const Vector2 d = corner - pivot;
        // With Radial90 the pivot is itself a corner, and a zero-length vector has no angle.
        if (d.Magnitude() < 1e-4f)
        {
            continue;
        }
        // How far the sweep has turned when it meets this corner. Clockwise from 90, a corner at
        // 45 degrees gives -1 * (45 - 90) = 45. The remainder keeps its sign, so negative results
        // are moved up by a full turn on the next line.
        float offset = std::fmod(direction * (std::atan2(d.y, d.x) * Mathf::kRad2Deg - start), 360.0f);
        offset = offset < 0.0f ? offset + 360.0f : offset;
        // Corners at either end of the sweep would add triangles with no area, and those beyond it
        // are not reached.
        if (offset > 1e-4f && offset < sweep - 1e-4f)
        {
            offsets.push_back(offset);
        }
    }
    // The corners were met in a fixed order, but the fan must go round in order of angle. A square
    // under a full clockwise Radial90 from origin 0 gives 0, 45 and 90, so two triangles.
    std::sort(offsets.begin(), offsets.end());
    Vector2 previous = Exit(area, pivot, start);
    for (size_t k = 1; k < offsets.size(); ++k)
    {
        const Vector2 next = Exit(area, pivot, start + direction * offsets[k]);
        out.push_back({{pivot, previous, next, next},
                       {UvOf(area, pivot), UvOf(area, previous), UvOf(area, next), UvOf(area, next)}});
        // The next triangle starts on the edge this one ended on, which leaves no gap between
        // them.
        previous = next;
    }
}

Rect LinearCut(const Image& image, const Rect& area, bool vertical)
{
    const float amount = image.FillAmount();
    // Origin 1 fills from the right or the top; other values fill from the left or the bottom.
    const bool fromFar = image.FillOrigin() == 1;
    if (vertical)
    {
        const float h = area.height * amount;
        // A height of 100 at y 0, filled to 0.25 from the far end, gives y 75 and height 25.
        return {area.x, fromFar ? area.y + area.height - h : area.y, area.width, h};
    }
    const float w = area.width * amount;
    return {fromFar ? area.x + area.width - w : area.x, area.y, w, area.height};
}

void AddPieces(const std::vector<TextPiece>& pieces, const Transform& transform, const RenderView& view, float fontSize,
               bool grey, const std::string& source, std::vector<RenderItem>& out)
{
    // All the pieces share one transform, so the scale is worked out once: size 20 at 1.5 pixels
    // per unit gives 30.
    const float screenFont = fontSize * ScreenScale(transform, view);
    for (const TextPiece& piece : pieces)
    {
        RenderItem item;
        item.Kind = piece.Sprite ? RenderItemKind::Sprite : RenderItemKind::Text;
        item.Sprite = piece.Sprite;
        item.Tint = piece.PieceColor;
        item.Grey = grey;
        item.Source = source;
        item.Text = piece.Text;
        item.FontSize = screenFont;
        // Left and vertically centred within the piece's own box; the layout has already aligned
        // the text by placing the boxes.
        item.TextAlignment = {0.0f, 0.5f};
        item.Quads.push_back(Project(transform, view, FromQuad({piece.Box, Rect(0.0f, 0.0f, 1.0f, 1.0f)})));
        // Pieces of nothing but spaces, or with no text, draw nothing. Their width has already
        // been counted by the layout.
        if (item.Kind == RenderItemKind::Text && item.Text.find_first_not_of(' ') == std::string::npos)
        {
            continue;
        }
        out.push_back(std::move(item));
    }
}

RenderView ViewThrough(const Camera* camera)
{
    RenderView view;
    if (camera)
    {
        // The projection is fetched once and kept in the lambda, so projecting a point does not
        // ask the camera again.
        view.WorldToScreen = [projection = camera->ScreenProjection()](const Vector3& world)
        { return projection.WorldToScreen(world); };
    }
    else
    {
        // Without a camera, world coordinates are taken to be screen coordinates already.
        view.WorldToScreen = [](const Vector3& world) { return world; };
    }
    return view;
}

// The view of each canvas camera met in a frame, made once: the camera and the screen stay put while it is built.
class ViewsByCamera
{
public:
    const RenderView& For(const Graphic& graphic)
    {
        const Canvas* canvas = graphic.GetCanvas();
        // A graphic without a canvas shares the null-camera view with those whose canvas has no
        // camera.
        const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        for (const auto& [seen, view] : _views)
        {
            if (seen == camera)
            {
                return view;
            }
        }
        _views.emplace_back(camera, ViewThrough(camera));
        return _views.back().second;
    }

private:
    // Few cameras draw UI; a deque keeps the views in place as more are added.
    std::deque<std::pair<const Camera*, RenderView>> _views;
};

// The graphic's colour with its material's tint, and whether it takes the grey look.
Color LookOf(const Graphic& graphic, bool& grey)
{
    Color color = graphic.DrawColor();
    // Set first, so the caller gets a defined value when there is no material.
    grey = false;
    if (auto material = graphic.Material())
    {
        grey = material->Grayscale();
        color = color * material->Tint();
    }
    return color;
}
} // namespace

// Builds quads in local space according to the image's type, cuts them to the fill amount, and
// projects what remains into one item. An image that would show nothing adds no item.
void UiRenderBuilder::AddImage(const Image& image, const RenderView& view, std::vector<RenderItem>& out)
{
    const RectTransform* rect = image.GetRectTransform();
    if (!rect)
    {
        return;
    }
    bool grey = false;
    const Color color = LookOf(image, grey);
    if (color.a <= 0.0f)
    {
        return;
    }
    const Rect area = rect->GetRect();
    if (area.width <= 0.0f || area.height <= 0.0f)
    {
        return;
    }
    const SpritePtr& sprite = image.GetSprite();
    // A sprite with 200 pixels per unit gives a ratio of 2, one with 100 gives 1.
    const float ppu = sprite ? sprite->PixelsPerUnit / kReferencePixelsPerUnit : 1.0f;
    std::vector<Detail::LocalQuad> quads;
    std::vector<LocalPoly> polys;
    const bool radial =
        image.GetFillMethod() != FillMethod::Horizontal && image.GetFillMethod() != FillMethod::Vertical;
    if (sprite && image.Type() == ImageType::Sliced)
    {
        Detail::SlicedQuads(*sprite, area, ppu, quads);
    }
    else if (sprite && image.Type() == ImageType::Tiled)
    {
        Detail::TiledQuads(*sprite, area, ppu, quads);
    }
    else
    {
        // Simple and filled images, and all images without a sprite, start as one quad over the
        // whole area with the full texture.
        quads.push_back({area, Rect(0.0f, 0.0f, 1.0f, 1.0f)});
    }
    if (image.IsFillCut())
    {
        if (radial && image.Type() == ImageType::Filled)
        {
            // The fan replaces the whole quad; keeping both would draw the unfilled part as well.
            quads.clear();
            RadialFan(image, area, polys);
        }
        else
        {
            // Sliced bars cut along their length; a radial method on them cuts horizontally.
            Detail::ClipQuads(quads, LinearCut(image, area, image.GetFillMethod() == FillMethod::Vertical));
        }
    }
    for (const auto& q : quads)
    {
        polys.push_back(FromQuad(q));
    }
    // A radial fill of 0 leaves no triangles, so no empty item is added.
    if (polys.empty())
    {
        return;
    }
    RenderItem item;
    item.Kind = sprite ? RenderItemKind::Sprite : RenderItemKind::Fill;
    item.Sprite = sprite;
    item.Tint = color;
    item.Grey = grey;
    item.Source = image.GetGameObject().Name();
    // All parts go into the same item, since they share sprite, tint and grey look.
    for (const auto& poly : polys)
    {
        item.Quads.push_back(Project(*rect, view, poly));
    }
    out.push_back(std::move(item));
}

// Lays the runs out inside the component's rect and projects the resulting pieces. The colour
// passed on already includes the material's tint; runs with a colour of their own take only its
// alpha.
void UiRenderBuilder::AddText(const Text& text, const RenderView& view, std::vector<RenderItem>& out)
{
    const RectTransform* rect = text.GetRectTransform();
    if (!rect || text.GetText().empty())
    {
        return;
    }
    bool grey = false;
    const Color color = LookOf(text, grey);
    if (color.a <= 0.0f)
    {
        return;
    }
    const auto pieces =
        TextLayout::Layout(text.Runs(), text.SpriteAsset().get(), text.FontSize(), color, rect->GetRect(),
                           text.Alignment(), text.Overflow() == HorizontalOverflow::Wrap);
    AddPieces(pieces, *rect, view, text.FontSize(), grey, text.GetGameObject().Name(), out);
}

// World text has no rect, so one is made from its preferred size and placed around the local
// origin.
void UiRenderBuilder::AddWorldText(const WorldText& text, const RenderView& view, std::vector<RenderItem>& out)
{
    if (text.GetText().empty() || text.GetColor().a <= 0.0f)
    {
        return;
    }
    const float width = text.PreferredWidth();
    const float height = text.PreferredHeight();
    const Vector2 align = TextLayout::AlignmentFactors(text.Alignment());
    // The alignment point falls on the origin: a 4 by 2 text that is centred gets x -2 and y -1,
    // and one aligned to the top left gets x 0 and y -2.
    const Rect area(-width * align.x, -height * align.y, width, height);
    const bool grey = text.Material() && text.Material()->Grayscale();
    // Wrapping is off because the area is as wide as the text itself, where a rounding difference
    // could break a line.
    const auto pieces = TextLayout::Layout(text.Runs(), text.SpriteAsset().get(), text.FontSize(), text.GetColor(),
                                           area, text.Alignment(), false);
    AddPieces(pieces, text.GetTransform(), view, text.FontSize(), grey, text.GetGameObject().Name(), out);
}

// Draws each pair of neighbouring points as its own rectangle, all collected in one item.
void UiRenderBuilder::AddLine(const UiLineRenderer& line, const RenderView& view, std::vector<RenderItem>& out)
{
    const auto& points = line.Points();
    if (points.size() < 2 || line.Thickness() <= 0.0f)
    {
        return;
    }
    bool grey = false;
    Color color = LookOf(line, grey);
    if (color.a <= 0.0f)
    {
        return;
    }
    if (grey)
    {
        // The grey look is worked into the tint here, and the item's own flag is left alone. The
        // weights add up to 1, so white stays white and pure red becomes 0.3.
        const float g = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
        color = {g, g, g, color.a};
    }
    RenderItem item;
    item.Kind = RenderItemKind::Fill;
    item.Tint = color;
    item.Source = line.GetGameObject().Name();
    const float half = line.Thickness() * 0.5f;
    const Transform& transform = line.GetTransform();
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const Vector2 a = points[i];
        const Vector2 b = points[i + 1];
        const Vector2 d = b - a;
        const float length = d.Magnitude();
        // Two equal points have no direction, and normalising would divide by zero.
        if (length <= 0.0f)
        {
            continue;
        }
        // Each segment is a band of the thickness, reaching half of it past both ends so corners close.
        const Vector2 along = d / length * half;
        // The direction turned a quarter left, still half the thickness long. From (0, 0) to (10,
        // 0) with thickness 2, the band covers x -1 to 11 and y -1 to 1.
        const Vector2 side{-along.y, along.x};
        const Vector2 start = a - along;
        const Vector2 end = b + along;
        LocalPoly band{{start - side, end - side, end + side, start + side}, {}};
        item.Quads.push_back(Project(transform, view, band));
    }
    // Stays empty when all the points coincide.
    if (!item.Quads.empty())
    {
        out.push_back(std::move(item));
    }
}

namespace
{
// The screen rectangle a UI rect covers, through its canvas's camera.
Rect ScreenBounds(const RectTransform& rect)
{
    const Canvas* canvas = rect.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Starts inside out, so the first corner sets both ends.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    const CameraProjection projection = camera ? camera->ScreenProjection() : CameraProjection{};
    // For a rotated rect this gives the upright box around its corners, which may be larger than
    // the rect itself.
    for (const Vector3& corner : rect.WorldCorners())
    {
        const Vector3 p = camera ? projection.WorldToScreen(corner) : corner;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}
} // namespace

void UiRenderBuilder::AddUi(RenderList& out)
{
    // Scroll views show their content only inside their viewport.
    std::vector<std::pair<const Transform*, Rect>> viewports;
    // Without a current runtime no viewports are collected, and the graphics are drawn unclipped.
    if (const Runtime* runtime = Runtime::Current())
    {
        // Both kinds found in one walk, each kept in hierarchy order.
        std::vector<const ScrollView*> scrolls;
        std::vector<const RectMask2D*> masks;
        runtime->ForEachObjectInPlace(false,
                                      [&](const GameObject& object)
                                      {
                                          for (const auto& component : object.Components())
                                          {
                                              if (const auto* scroll =
                                                      ComponentCast<const ScrollView>::From(*component))
                                              {
                                                  scrolls.push_back(scroll);
                                              }
                                              if (const auto* mask = ComponentCast<const RectMask2D>::From(*component))
                                              {
                                                  masks.push_back(mask);
                                              }
                                          }
                                          return true;
                                      });
        for (const ScrollView* scroll : scrolls)
        {
            const RectTransform* viewport = scroll->Viewport();
            // A disabled scroll view, or one without a viewport, does not clip its content.
            if (!scroll->IsActiveAndEnabled() || !viewport)
            {
                continue;
            }
            // Kept with its transform so the walk up from each graphic can recognise it. The
            // screen rectangle is worked out once here, not again for each graphic below it.
            viewports.emplace_back(viewport, ScreenBounds(*viewport));
        }
        // Masks clip their subtrees the same way.
        for (const RectMask2D* mask : masks)
        {
            const RectTransform* rect = mask->Rect();
            if (!mask->IsActiveAndEnabled() || !rect)
            {
                continue;
            }
            viewports.emplace_back(rect, ScreenBounds(*rect));
        }
    }
    std::vector<RenderItem> items;
    ViewsByCamera views;
    for (const Graphic* graphic : Canvas::GraphicsInDrawOrder())
    {
        bool clipped = false;
        Rect clip;
        // Starts at the parent, so a mask does not clip a graphic on its own object. With no
        // viewports the walk up is skipped.
        for (const Transform* t = graphic->GetTransform().Parent(); t && !viewports.empty(); t = t->Parent())
        {
            // The search goes on after a match, because one transform can be both a viewport and a
            // mask.
            for (const auto& [viewport, rect] : viewports)
            {
                if (viewport != t)
                {
                    continue;
                }
                // Nested viewports narrow each other: x 0 to 100 inside x 50 to 200 leaves 50 to
                // 100.
                clip = clipped
                           ? Rect::MinMax({std::max(clip.x, rect.x), std::max(clip.y, rect.y)},
                                          {std::min(clip.Max().x, rect.Max().x), std::min(clip.Max().y, rect.Max().y)})
                           : rect;
                clipped = true;
            }
        }
        // Nothing of the graphic could show, so its geometry is not built.
        if (clipped && (clip.width <= 0.0f || clip.height <= 0.0f))
        {
            continue;
        }
        // Marks where this graphic's items begin, since it may add none, one or, for text,
        // several.
        const size_t first = items.size();
        const RenderView& view = views.For(*graphic);
        if (const auto* image = ComponentCast<const Image>::From(*graphic))
        {
            AddImage(*image, view, items);
        }
        else if (const auto* text = ComponentCast<const Text>::From(*graphic))
        {
            AddText(*text, view, items);
        }
        else if (const auto* line = ComponentCast<const UiLineRenderer>::From(*graphic))
        {
            AddLine(*line, view, items);
        }
        for (size_t i = first; clipped && i < items.size(); ++i)
        {
            items[i].Clipped = true;
            // One rectangle is enough, as it is already the overlap of all the viewports above the
            // graphic.
            items[i].ClipRects = {clip};
        }
    }
    // Items are passed on in the order they were added, which keeps the draw order.
    for (auto& item : items)
    {
        out.Add(std::move(item));
    }
}
} // namespace Engine
