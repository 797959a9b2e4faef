#pragma once

#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/RenderQuad.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
// What one draw is: textured quads of a sprite, a plain colour fill, or a line of text.
enum class RenderItemKind
{
    Sprite,
    Fill,
    Text,
};

// One entry of the render list, in draw order. Positions are screen pixels with y up from the bottom-left.
struct RenderItem
{
    RenderItemKind Kind = RenderItemKind::Sprite;
    // The picture of a sprite item; its pixels come from the sprite's painter.
    SpritePtr Sprite;
    Color Tint = Color::White();
    std::vector<RenderQuad> Quads;
    // When set, the item shows only inside the union of these screen rectangles.
    bool Clipped = false;
    std::vector<Rect> ClipRects;
    // Text items: the text laid out in Quads[0]'s bounding box.
    std::string Text;
    float FontSize = 0.0f;
    // Horizontal alignment of text: 0 left, 0.5 centre, 1 right; vertical the same from the bottom.
    Vector2 TextAlignment{0.5f, 0.5f};
    // Draw the text in a grey look (disabled UI).
    bool Grey = false;
    // The object that produced it (for tests and debugging).
    std::string Source;
};
} // namespace Engine
