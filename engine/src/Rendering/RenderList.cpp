#include "engine/Rendering/RenderList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

Vector2 Project(const Transform& transform, const RenderView& view, float x, float y)
{
    const Vector3 screen = view.WorldToScreen(transform.TransformPoint(Vector3(x, y, 0.0f)));
    return {screen.x, screen.y};
}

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
    quad.Corners = {Project(transform, view, x0 * sx, y0 * sy), Project(transform, view, x1 * sx, y0 * sy),
                    Project(transform, view, x1 * sx, y1 * sy), Project(transform, view, x0 * sx, y1 * sy)};
    const float u0 = local.Uv.x;
    const float u1 = local.Uv.x + local.Uv.width;
    const float vTop = local.Uv.y;
    const float vBottom = local.Uv.y + local.Uv.height;
    quad.Uvs = {Vector2(u0, vBottom), Vector2(u1, vBottom), Vector2(u1, vTop), Vector2(u0, vTop)};
    return quad;
}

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

bool OnScreen(const std::vector<RenderQuad>& quads, const RenderView& view)
{
    const Rect screen(0.0f, 0.0f, static_cast<float>(view.Width), static_cast<float>(view.Height));
    return std::any_of(quads.begin(), quads.end(),
                       [&](const RenderQuad& q) { return BoundingRect(q).Overlaps(screen); });
}

// A deterministic spread in [0, 1) for particle i, so bursts look the same in every run.
float Hash01(int i, float salt)
{
    const float v = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

struct SortedItem
{
    int Layer;
    int Order;
    size_t Sequence;
    RenderItem Item;
};
} // namespace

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

std::vector<RenderQuad> RenderList::BuildQuads(const SpriteRenderer& renderer, const RenderView& view)
{
    std::vector<RenderQuad> quads;
    const SpritePtr& sprite = renderer.GetSprite();
    if (!sprite || !view.WorldToScreen)
    {
        return quads;
    }
    const Rect area = renderer.LocalRect();
    std::vector<LocalQuad> local;
    switch (renderer.DrawMode())
    {
    case SpriteDrawMode::Simple:
        local.push_back({area, Rect(0.0f, 0.0f, 1.0f, 1.0f)});
        break;
    case SpriteDrawMode::Sliced:
        Detail::SlicedQuads(*sprite, area, sprite->PixelsPerUnit, local);
        break;
    case SpriteDrawMode::Tiled:
        Detail::TiledQuads(*sprite, area, sprite->PixelsPerUnit, local);
        break;
    }
    quads.reserve(local.size());
    const Transform& transform = renderer.GetTransform();
    for (const auto& q : local)
    {
        quads.push_back(ToScreen(transform, view, q, renderer.FlipX(), renderer.FlipY()));
    }
    return quads;
}

Rect RenderList::ScreenRect(const Transform& transform, const Rect& local, const RenderView& view)
{
    if (!view.WorldToScreen)
    {
        return {};
    }
    return BoundingRect(ToScreen(transform, view, {local, Rect(0.0f, 0.0f, 1.0f, 1.0f)}, false, false));
}

void RenderList::AddWorld(const Runtime& runtime, const RenderView& view)
{
    std::vector<SortedItem> sorted;
    std::vector<const SpriteMask*> masks;
    std::vector<const SpriteRenderer*> renderers;
    std::vector<const ParticleBurst*> bursts;
    std::vector<const WorldText*> texts;
    runtime.ForEachObject(false,
                          [&](const GameObject& object)
                          {
                              if (!view.SeesLayer(object.Layer()) ||
                                  !view.SeesDepth(view.WorldToScreen(object.GetTransform().Position()).z))
                              {
                                  return true;
                              }
                              for (const auto& component : object.Components())
                              {
                                  if (!component->IsActiveAndEnabled())
                                  {
                                      continue;
                                  }
                                  if (auto* r = dynamic_cast<const SpriteRenderer*>(component.get()))
                                  {
                                      renderers.push_back(r);
                                  }
                                  else if (auto* m = dynamic_cast<const SpriteMask*>(component.get()))
                                  {
                                      masks.push_back(m);
                                  }
                                  else if (auto* b = dynamic_cast<const ParticleBurst*>(component.get()))
                                  {
                                      bursts.push_back(b);
                                  }
                                  else if (auto* t = dynamic_cast<const WorldText*>(component.get()))
                                  {
                                      texts.push_back(t);
                                  }
                              }
                              return true;
                          });

    size_t sequence = 0;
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
        if (renderer->MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask)
        {
            item.Clipped = true;
            for (const SpriteMask* mask : masks)
            {
                if (mask->Affects(*renderer))
                {
                    item.ClipRects.push_back(ScreenRect(mask->GetTransform(), mask->LocalRect(), view));
                }
            }
            if (item.ClipRects.empty())
            {
                continue;
            }
        }
        if (item.Quads.empty() || !OnScreen(item.Quads, view))
        {
            continue;
        }
        sorted.push_back({renderer->SortingLayerValue(), renderer->SortingOrder(), sequence++, std::move(item)});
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
        item.Tint = burst->StartColor().WithAlpha(burst->StartColor().a * (1.0f - t));
        item.Source = burst->Name();
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        const float half = burst->ParticleSize() * (1.0f - 0.5f * t) * 0.5f;
        const Transform& transform = burst->GetTransform();
        for (int i = 0; i < burst->Count(); ++i)
        {
            const float angle =
                (static_cast<float>(i) + Hash01(i, 1.0f) * 0.5f) * 6.2831853f / static_cast<float>(burst->Count());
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
        sorted.push_back(
            {SortingLayers::ValueOf(burst->SortingLayerName()), burst->SortingOrder(), sequence++, std::move(item)});
    }

    for (const WorldText* text : texts)
    {
        std::vector<RenderItem> pieces;
        UiRenderBuilder::AddWorldText(*text, view, pieces);
        const int layer = SortingLayers::ValueOf(text->SortingLayerName());
        for (auto& piece : pieces)
        {
            sorted.push_back({layer, text->SortingOrder(), sequence++, std::move(piece)});
        }
    }

    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SortedItem& a, const SortedItem& b)
                     { return std::tie(a.Layer, a.Order, a.Sequence) < std::tie(b.Layer, b.Order, b.Sequence); });
    _items.reserve(_items.size() + sorted.size());
    for (auto& s : sorted)
    {
        if (view.ClipToViewport)
        {
            ClipToViewport(s.Item, view.Viewport);
            if (s.Item.ClipRects.empty())
            {
                continue;
            }
        }
        _items.push_back(std::move(s.Item));
    }
}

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
    item.ClipRects = std::move(inside);
}
} // namespace Engine
