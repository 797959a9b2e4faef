#pragma once

#include "engine/Rendering/PainterRegistry.h"

namespace Engine
{
// Ready-made painters in the sprite's base colour; the registry holds the defaults under "Rect", "Circle" and
// "Gear".
class BasicPainters
{
public:
    // The whole canvas in the base colour.
    [[nodiscard]] static Painter SolidRect();
    // A disc filling the canvas.
    [[nodiscard]] static Painter Circle();
    // A cog: a rim with teeth, a darker hub and a hole. teeth at least 3.
    [[nodiscard]] static Painter Gear(int teeth = 10, float toothDepth = 0.18f, float holeRatio = 0.18f);
    // Registers the defaults (done by the registry on first use).
    static void RegisterDefaults();
};
} // namespace Engine
