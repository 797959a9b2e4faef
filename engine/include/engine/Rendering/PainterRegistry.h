#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Rendering/PixelCanvas.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
// Draws a sprite's pixels procedurally into a canvas of the sprite's pixel size.
using Painter = std::function<void(PixelCanvas& canvas, const Sprite& sprite)>;

// Painters by name: the content registers its drawings (gears, cells, icons, unit figures) and the window backend
// paints each sprite once through the painter the sprite names. A few basic painters are always there: "Rect",
// "Circle" and "Gear".
class PainterRegistry
{
public:
    // Adds or replaces a painter.
    static void Register(const std::string& name, Painter painter);
    [[nodiscard]] static bool Contains(const std::string& name);
    [[nodiscard]] static const Painter* Find(const std::string& name);
    // Paints the sprite at its pixel size (at least 1x1). An unknown painter gives a magenta square so a missing
    // drawing shows on screen instead of nothing.
    [[nodiscard]] static PixelCanvas Paint(const Sprite& sprite);
    [[nodiscard]] static PixelCanvas Paint(const Sprite& sprite, int width, int height);
    // Dev builds log an error, once per name, when a sprite given to a renderer or an image names a painter that
    // is not registered, so a missing drawing shows up when its scene or template is built; a sprite without a
    // painter is fine. Release builds check nothing.
    static void CheckKnown(const Sprite* sprite);

private:
    static std::unordered_map<std::string, Painter>& Painters();
};
} // namespace Engine
