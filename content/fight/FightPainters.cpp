#include "fight/FightPainters.h"

#include <algorithm>

#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"
#include "engine/Rendering/Sprite.h"

namespace Content
{
namespace
{
Engine::Color Shade(const Engine::Color& color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// A keep with battlements and a dark gate at its foot.
void PaintTower(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    const Engine::Color wall = sprite.BaseColor;
    const float merlon = w / 5.0f;
    for (int i = 0; i < 5; i += 2)
    {
        canvas.FillRect(static_cast<float>(i) * merlon, 0.0f, merlon, h * 0.1f, wall);
    }
    canvas.FillRect(0.0f, h * 0.1f, w, h * 0.9f, wall);
    canvas.FillRect(0.0f, h * 0.1f, w, h * 0.03f, Shade(wall, 0.7f));
    canvas.FillRect(w * 0.35f, h * 0.75f, w * 0.3f, h * 0.25f, Shade(wall, 0.3f));
}
} // namespace

void FightPainters::Register()
{
    static const bool registered = []
    {
        Engine::PainterRegistry::Register(kTower, &PaintTower);
        return true;
    }();
    (void)registered;
}
} // namespace Content
