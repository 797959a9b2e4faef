/*
 * Turns the active sprite renderers, masks, particle bursts and world texts of a runtime into
 * screen-space items in drawing order. AddWorld first collects the components the view can see,
 * then builds items for renderers, bursts and texts, with a sort key beside each. Masks draw
 * nothing themselves; they supply clip rectangles to renderers that ask to be visible inside them.
 * Finally the keys are sorted and the items are moved in that order to the end of the list, cut to
 * the viewport if the view wants it.
 */
#include "engine/Rendering/RenderList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteMask.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/UiRenderBuilder.h"
#include "engine/Ui/WorldText.h"

#include "QuadBuilder.h"

namespace Engine
{
namespace
{
using Detail::LocalQuad;

Vector2 OnScreenPlane(const Vector3& screen)
{
    return {screen.x, screen.y};
}

// Places a local quad in the world with the transform, then projects each corner. Corners run
// bottom left, bottom right, top right, top left in unflipped local space, and the texture
// coordinates below must keep the same order.
RenderQuad ToScreen(const Transform& transform, const RenderView& view, const LocalQuad& local, bool flipX, bool flipY)
{
    RenderQuad quad;
    const float x0 = local.Area.x;
    const float x1 = local.Area.x + local.Area.width;
    const float y0 = local.Area.y;
    const float y1 = local.Area.y + local.Area.height;
    // Flipping mirrors the geometry around the pivot (the local origin).
    const float sx = flipX ? -1.0f : 1.0f;
    const float sy = flipY ? -1.0f : 1.0f;
    std::array<Vector3, 4> corners{Vector3(x0 * sx, y0 * sy, 0.0f), Vector3(x1 * sx, y0 * sy, 0.0f),
                                   Vector3(x1 * sx, y1 * sy, 0.0f), Vector3(x0 * sx, y1 * sy, 0.0f)};
    transform.TransformPoints(corners);
    for (size_t i = 0; i < corners.size(); ++i)
    {
        quad.Corners[i] = OnScreenPlane(view.WorldToScreen(corners[i]));
    }
    const float u0 = local.Uv.x;
    const float u1 = local.Uv.x + local.Uv.width;
    const float vTop = local.Uv.y;
    const float vBottom = local.Uv.y + local.Uv.height;
    // These ignore the flips: the corners have already moved, so the picture mirrors with them. A
    // single flip also reverses the winding of the corners.
    quad.Uvs = {Vector2(u0, vBottom), Vector2(u1, vBottom), Vector2(u1, vTop), Vector2(u0, vTop)};
    return quad;
}

// The axis-aligned box around the four corners; for a rotated quad it is larger than the quad.
Rect BoundingRect(const RenderQuad& quad)
{
    Vector2 min = quad.Corners[0];
    Vector2 max = quad.Corners[0];
    for (const auto& c : quad.Corners)
    {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}

// One overlapping quad keeps the whole item, and an empty list counts as off screen. As boxes are
// compared, a rotated quad just past a corner of the screen may still pass.
bool OnScreen(const std::vector<RenderQuad>& quads, const RenderView& view)
{
    const Rect screen(0.0f, 0.0f, static_cast<float>(view.Width), static_cast<float>(view.Height));
    return std::any_of(quads.begin(), quads.end(),
                       [&](const RenderQuad& q) { return BoundingRect(q).Overlaps(screen); });
}

// A deterministic spread in [0, 1) for particle i, so bursts look the same in every run.
float Hash01(int i, float salt)
{
    // Subtracting the floor keeps the result non-negative for negative values too: -3.25 gives
    // 0.75. Different salts give one particle unrelated values for angle and distance.
    const float v = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

// What the world pass collects a component as; a renderer first, as a class could be more than one.
enum class DrawnKind : uint8_t
{
    Unknown,
    None,
    Renderer,
    Mask,
    Burst,
    Text,
};

// Most components draw nothing: one look-up by class answers for all four kinds at once.
DrawnKind DrawnKindOf(const Component& component)
{
    static std::vector<DrawnKind> kinds;
    const uint32_t id = component.TypeId();
    if (id >= kinds.size())
    {
        kinds.resize(id + 1, DrawnKind::Unknown);
    }
    // Taken after the resize, because growing the vector moves its elements and would leave the
    // reference dangling.
    DrawnKind& kind = kinds[id];
    // The answer is kept for the whole class, so it may depend on the component's type but not on
    // its state.
    if (kind == DrawnKind::Unknown)
    {
        kind = ComponentCast<const SpriteRenderer>::Is(component)  ? DrawnKind::Renderer
               : ComponentCast<const SpriteMask>::Is(component)    ? DrawnKind::Mask
               : ComponentCast<const ParticleBurst>::Is(component) ? DrawnKind::Burst
               : ComponentCast<const WorldText>::Is(component)     ? DrawnKind::Text
                                                                   : DrawnKind::None;
    }
    return kind;
}

// Where an item sorts; the items themselves stay put while their keys are sorted.
struct SortKey
{
    int Layer;
    int Order;
    size_t Sequence;
};
} // namespace

// Built once and shared by the bursts that have no sprite. Its own size does not affect the
// particles, whose quads are sized by ParticleSize.
const SpritePtr& RenderList::DefaultParticleSprite()
{
    static const SpritePtr sprite = []
    {
        auto s = std::make_shared<Sprite>();
        s->Name = "ParticleDot";
        s->Size = {32.0f, 32.0f};
        s->PixelsPerUnit = 32.0f;
        s->Painter = "Circle";
        return SpritePtr(std::move(s));
    }();
    return sprite;
}

// Returns no quads without a sprite or a projection. It does not look at visibility, colour or
// masks; AddWorld decides on those.
std::vector<RenderQuad> RenderList::BuildQuads(const SpriteRenderer& renderer, const RenderView& view)
{
    std::vector<RenderQuad> quads;
    const SpritePtr& sprite = renderer.GetSprite();
    if (!sprite || !view.WorldToScreen)
    {
        return quads;
    }
    const Rect area = renderer.LocalRect();
    const Transform& transform = renderer.GetTransform();
    // One quad needs no intermediate list, so this mode returns early and its case in the switch
    // below just completes the enum.
    if (renderer.DrawMode() == SpriteDrawMode::Simple)
    {
        quads.push_back(
            ToScreen(transform, view, {area, Rect(0.0f, 0.0f, 1.0f, 1.0f)}, renderer.FlipX(), renderer.FlipY()));
        return quads;
    }
    std::vector<LocalQuad> local;
    switch (renderer.DrawMode())
    {
    case SpriteDrawMode::Simple:
        break;
    case SpriteDrawMode::Sliced:
        Detail::SlicedQuads(*sprite, area, sprite->PixelsPerUnit, local);
        break;
    case SpriteDrawMode::Tiled:
        Detail::TiledQuads(*sprite, area, sprite->PixelsPerUnit, local);
        break;
    }
    quads.reserve(local.size());
    for (const auto& q : local)
    {
        quads.push_back(ToScreen(transform, view, q, renderer.FlipX(), renderer.FlipY()));
    }
    return quads;
}

// The result is a bounding box, so a rotated mask clips by the box around it and not by its
// slanted outline.
Rect RenderList::ScreenRect(const Transform& transform, const Rect& local, const RenderView& view)
{
    if (!view.WorldToScreen)
    {
        return {};
    }
    return BoundingRect(ToScreen(transform, view, {local, Rect(0.0f, 0.0f, 1.0f, 1.0f)}, false, false));
}

// Appends to the items already present and sorts only its own, so what an earlier call added stays
// in front of them in the list. The view must have a projection, as the depth test calls it
// directly.
void RenderList::AddWorld(const Runtime& runtime, const RenderView& view)
{
    std::vector<RenderItem> found;
    std::vector<SortKey> keys;
    std::vector<const SpriteMask*> masks;
    std::vector<const SpriteRenderer*> renderers;
    std::vector<const ParticleBurst*> bursts;
    std::vector<const WorldText*> texts;
    runtime.ForEachObjectInPlace(
        false,
        [&](const GameObject& object)
        {
            if (!view.SeesLayer(object.Layer()))
            {
                return true;
            }
            // These sizes mark where this object's components begin in each list, so that they can
            // be taken back if its depth is out of view.
            const size_t renderersBefore = renderers.size();
            const size_t masksBefore = masks.size();
            const size_t burstsBefore = bursts.size();
            const size_t textsBefore = texts.size();
            for (const auto& component : object.Components())
            {
                if (!component->IsActiveAndEnabled())
                {
                    continue;
                }
                switch (DrawnKindOf(*component))
                {
                case DrawnKind::Renderer:
                    renderers.push_back(ComponentCast<const SpriteRenderer>::From(*component));
                    break;
                case DrawnKind::Mask:
                    masks.push_back(ComponentCast<const SpriteMask>::From(*component));
                    break;
                case DrawnKind::Burst:
                    bursts.push_back(ComponentCast<const ParticleBurst>::From(*component));
                    break;
                case DrawnKind::Text:
                    texts.push_back(ComponentCast<const WorldText>::From(*component));
                    break;
                case DrawnKind::Unknown:
                case DrawnKind::None:
                    break;
                }
            }
            const bool draws = renderers.size() != renderersBefore || masks.size() != masksBefore ||
                               bursts.size() != burstsBefore || texts.size() != textsBefore;
            // The depth costs a world position; only an object with something to draw needs it.
            if (draws && !view.SeesDepth(view.WorldToScreen(object.GetTransform().Position()).z))
            {
                // Shrinking to the noted sizes removes exactly this object's entries, since
                // objects are gathered one after another.
                renderers.resize(renderersBefore);
                masks.resize(masksBefore);
                bursts.resize(burstsBefore);
                texts.resize(textsBefore);
            }
            return true;
        });

    // Each mask's range and screen rectangle are found once, and the rectangles that clip a sorting position once
    // for all the renderers at it (each in mask order).
    std::vector<SpriteMask::SortingRange> maskRanges;
    // Filled on demand: a mask whose range no masked renderer falls into is never projected.
    std::vector<std::optional<Rect>> maskRects(masks.size());
    struct MaskedPosition
    {
        std::pair<int, int> Position;
        std::vector<Rect> ClipRects;
    };
    std::vector<MaskedPosition> maskedPositions;
    // The reference points into maskedPositions, which may reallocate when another position is
    // added, so the caller has to copy the rectangles before asking again.
    auto clipRectsAt = [&](int layer, int order) -> const std::vector<Rect>&
    {
        const std::pair<int, int> position{layer, order};
        for (const MaskedPosition& masked : maskedPositions)
        {
            if (masked.Position == position)
            {
                return masked.ClipRects;
            }
        }
        // Ranges are resolved at the first request, so a scene where no renderer uses masks does
        // not pay for the layer look-ups.
        if (maskRanges.size() != masks.size())
        {
            maskRanges.clear();
            for (const SpriteMask* mask : masks)
            {
                maskRanges.push_back(mask->Range());
            }
        }
        MaskedPosition masked{position, {}};
        for (size_t i = 0; i < masks.size(); ++i)
        {
            if (!maskRanges[i].Contains(layer, order))
            {
                continue;
            }
            if (!maskRects[i])
            {
                maskRects[i] = ScreenRect(masks[i]->GetTransform(), masks[i]->LocalRect(), view);
            }
            masked.ClipRects.push_back(*maskRects[i]);
        }
        // A position that no mask covers is stored too, with an empty list, so the next renderer
        // there does not search again.
        maskedPositions.push_back(std::move(masked));
        return maskedPositions.back().ClipRects;
    };

    size_t sequence = 0;
    // A lower estimate at times, as one text can yield several pieces; the vectors then grow as
    // usual.
    found.reserve(renderers.size() + bursts.size() + texts.size());
    keys.reserve(found.capacity());
    for (const SpriteRenderer* renderer : renderers)
    {
        if (!renderer->GetSprite() || renderer->GetColor().a <= 0.0f)
        {
            continue;
        }
        RenderItem item;
        item.Kind = RenderItemKind::Sprite;
        item.Sprite = renderer->GetSprite();
        item.Tint = renderer->GetColor();
        item.Quads = BuildQuads(*renderer, view);
        item.Source = renderer->Name();
        const int layer = renderer->SortingLayerValue();
        if (renderer->MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask)
        {
            item.Clipped = true;
            item.ClipRects = clipRectsAt(layer, renderer->SortingOrder());
            // A renderer that shows only inside masks has nothing to show where no mask applies.
            // An empty list must not reach the output as if the item were unclipped.
            if (item.ClipRects.empty())
            {
                continue;
            }
        }
        if (item.Quads.empty() || !OnScreen(item.Quads, view))
        {
            continue;
        }
        // The sequence must rise only together with a push to found, because it is used as an
        // index there. Counting before the skips above would shift the later items.
        keys.push_back({layer, renderer->SortingOrder(), sequence++});
        found.push_back(std::move(item));
    }

    for (const ParticleBurst* burst : bursts)
    {
        if (!burst->IsPlaying() || burst->Count() == 0)
        {
            continue;
        }
        const float t = burst->NormalizedTime();
        RenderItem item;
        item.Kind = RenderItemKind::Sprite;
        item.Sprite = burst->GetSprite() ? burst->GetSprite() : DefaultParticleSprite();
        // The particles fade evenly to nothing. Halfway through, at t = 0.5, alpha is halved,
        // eased is 0.75 and the size factor is 0.75, so half is 0.375 of ParticleSize.
        item.Tint = burst->StartColor().WithAlpha(burst->StartColor().a * (1.0f - t));
        item.Source = burst->Name();
        // Eases out: particles move fast at first and slow down as they near their full distance.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        const float half = burst->ParticleSize() * (1.0f - 0.5f * t) * 0.5f;
        const Transform& transform = burst->GetTransform();
        for (int i = 0; i < burst->Count(); ++i)
        {
            // Each particle has its own slice of the circle and is shifted by less than half of
            // it. With 8 particles the slices are 45 degrees and the shift stays below 22.5, so
            // neighbours cannot swap places.
            const float angle =
                (static_cast<float>(i) + Hash01(i, 1.0f) * 0.5f) * 6.2831853f / static_cast<float>(burst->Count());
            // Particles end at 0.6 to 1 times the spread, which avoids a perfect ring.
            const float distance = burst->Spread() * eased * (0.6f + 0.4f * Hash01(i, 2.0f));
            const float cx = std::cos(angle) * distance;
            const float cy = std::sin(angle) * distance;
            item.Quads.push_back(ToScreen(
                transform, view, {Rect(cx - half, cy - half, half * 2.0f, half * 2.0f), Rect(0.0f, 0.0f, 1.0f, 1.0f)},
                false, false));
        }
        if (!OnScreen(item.Quads, view))
        {
            continue;
        }
        keys.push_back({SortingLayers::ValueOf(burst->SortingLayerName()), burst->SortingOrder(), sequence++});
        found.push_back(std::move(item));
    }

    for (const WorldText* text : texts)
    {
        std::vector<RenderItem> pieces;
        UiRenderBuilder::AddWorldText(*text, view, pieces);
        const int layer = SortingLayers::ValueOf(text->SortingLayerName());
        for (auto& piece : pieces)
        {
            // The pieces of one text share layer and order, so their rising sequence keeps them in
            // the order they were built.
            keys.push_back({layer, text->SortingOrder(), sequence++});
            found.push_back(std::move(piece));
        }
    }

    // The sequence makes every key distinct, so the order is total and a plain sort keeps finding order on ties.
    std::sort(keys.begin(), keys.end(),
              [](const SortKey& a, const SortKey& b)
              { return std::tie(a.Layer, a.Order, a.Sequence) < std::tie(b.Layer, b.Order, b.Sequence); });
    _items.reserve(_items.size() + keys.size());
    for (const SortKey& key : keys)
    {
        // Each index occurs in one key, so the item can be changed and moved out without being
        // needed again.
        RenderItem& item = found[key.Sequence];
        if (view.ClipToViewport)
        {
            ClipToViewport(item, view.Viewport);
            // An unclipped item has just received the viewport as its clip, so an empty list here
            // means that its masks lie wholly outside the viewport.
            if (item.ClipRects.empty())
            {
                continue;
            }
        }
        _items.push_back(std::move(item));
    }
}

// Intersects each clip rectangle with the viewport: x from 0 to 100 against a viewport from 50 to
// 200 leaves 50 to 100. Rectangles that only touch the viewport are dropped.
void RenderList::ClipToViewport(RenderItem& item, const Rect& viewport)
{
    if (!item.Clipped)
    {
        item.Clipped = true;
        item.ClipRects = {viewport};
        return;
    }
    std::vector<Rect> inside;
    for (const Rect& clip : item.ClipRects)
    {
        const float x0 = std::max(clip.x, viewport.x);
        const float y0 = std::max(clip.y, viewport.y);
        const float x1 = std::min(clip.x + clip.width, viewport.x + viewport.width);
        const float y1 = std::min(clip.y + clip.height, viewport.y + viewport.height);
        if (x1 > x0 && y1 > y0)
        {
            inside.push_back({x0, y0, x1 - x0, y1 - y0});
        }
    }
    // Clipped stays true even when nothing is left, which tells this case apart from an item
    // without clipping.
    item.ClipRects = std::move(inside);
}
} // namespace Engine
