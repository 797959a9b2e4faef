#pragma once

#include <vector>

#include "engine/Rendering/RenderItem.h"
#include "engine/Rendering/RenderView.h"

namespace Engine
{
class Runtime;
class SpriteRenderer;
class Transform;

// The frame's draws in order, as the window backend consumes them: for each camera its world sprites and
// particle bursts sorted by sorting layer, then order, then the order they are found in the scenes; then the UI.
class RenderList
{
public:
    void Clear() { _items.clear(); }
    // Appends what the view sees of every loaded scene, sorted.
    void AddWorld(const Runtime& runtime, const RenderView& view);
    void Add(RenderItem item) { _items.push_back(std::move(item)); }
    [[nodiscard]] const std::vector<RenderItem>& Items() const { return _items; }
    [[nodiscard]] size_t Size() const { return _items.size(); }

    // The quads of a renderer (simple, sliced or tiled, flipped) projected through the view.
    [[nodiscard]] static std::vector<RenderQuad> BuildQuads(const SpriteRenderer& renderer, const RenderView& view);
    // Screen bounding rectangle of a local rectangle of a transform.
    [[nodiscard]] static Rect ScreenRect(const Transform& transform, const Rect& local, const RenderView& view);
    // Cuts an item to a camera's pixel rectangle; an item left with no rectangle shows nothing.
    static void ClipToViewport(RenderItem& item, const Rect& viewport);
    // The sprite bursts use when they have none.
    [[nodiscard]] static const SpritePtr& DefaultParticleSprite();

private:
    std::vector<RenderItem> _items;
};
} // namespace Engine
