#pragma once

#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
// Borders of a nine-sliced sprite, in pixels.
struct SpriteBorder
{
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

// A picture to draw: its size in pixels, how many pixels make one world unit, its pivot and slice borders. The
// pixels come from a painter (a procedural drawing registered by name) so no image files are needed.
struct Sprite
{
    std::string Name;
    Vector2 Size{100.0f, 100.0f};
    float PixelsPerUnit = 100.0f;
    Vector2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    // The painter that draws it, and a base colour the painter may use.
    std::string Painter;
    Color BaseColor = Color::White();

    // Size in world units.
    [[nodiscard]] Vector2 WorldSize() const { return Size / PixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;
} // namespace Engine
