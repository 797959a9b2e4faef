#include "art/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"

namespace Content
{
namespace
{
constexpr const char* kPanelPainter = "UiPanel";
constexpr const char* kButtonPainter = "UiButton";
constexpr const char* kVideoPainter = "UiVideoIcon";
constexpr float kSpriteSize = 64.0f;
constexpr float kRadius = 18.0f;
constexpr float kSlice = 24.0f;

Engine::Color Scaled(const Engine::Color& color, float factor)
{
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f),
            color.a};
}

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// How far inside the rounded rectangle (inset by `inset` on every side) a pixel centre lies; negative outside.
float Inside(float px, float py, float w, float h, float inset, float radius)
{
    const float left = inset + radius;
    const float right = w - inset - radius;
    const float top = inset + radius;
    const float bottom = h - inset - radius;
    const float dx = std::max({left - px, 0.0f, px - right});
    const float dy = std::max({top - py, 0.0f, py - bottom});
    return radius - std::sqrt(dx * dx + dy * dy);
}

// Fills the rounded rectangle inset by `inset`, anti-aliased, with a colour per row.
template <class TColorOfRow>
void FillRounded(Engine::PixelCanvas& canvas, float inset, float radius, TColorOfRow colorOfRow)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
    {
        const Engine::Color color = colorOfRow(static_cast<float>(y) / h);
        for (int x = 0; x < canvas.Width(); ++x)
        {
            const float coverage = std::clamp(
                Inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h, inset, radius) + 0.5f, 0.0f,
                1.0f);
            if (coverage > 0.0f)
            {
                canvas.BlendPixel(x, y, color, coverage);
            }
        }
    }
}

void PaintPanel(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    const Engine::Color frame = Scaled(sprite.BaseColor, 0.5f);
    FillRounded(canvas, 0.0f, kRadius, [&](float) { return frame; });
    // A slightly lighter top so a panel does not read as a flat block.
    FillRounded(canvas, 4.0f, kRadius - 4.0f,
                [&](float v)
                { return Mix(Scaled(sprite.BaseColor, 1.15f), sprite.BaseColor, std::min(v * 3.0f, 1.0f)); });
}

void PaintButton(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    const Engine::Color lip = Scaled(sprite.BaseColor, 0.55f);
    const Engine::Color outline = Scaled(sprite.BaseColor, 0.35f);
    FillRounded(canvas, 0.0f, kRadius, [&](float) { return outline; });
    FillRounded(canvas, 2.0f, kRadius - 2.0f, [&](float) { return lip; });
    // The face stops above the lip; its top third is lighter.
    const int height = canvas.Height();
    Engine::PixelCanvas face(canvas.Width(), height - 6);
    FillRounded(face, 2.0f, kRadius - 2.0f,
                [&](float v) { return v < 0.35f ? Scaled(sprite.BaseColor, 1.22f) : sprite.BaseColor; });
    for (int y = 0; y < face.Height(); ++y)
    {
        for (int x = 0; x < face.Width(); ++x)
        {
            const Engine::Color c = face.GetPixel(x, y);
            if (c.a > 0.0f)
            {
                canvas.BlendPixel(x, y, Engine::Color(c.r, c.g, c.b, 1.0f), c.a);
            }
        }
    }
}

void PaintVideoIcon(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    FillRounded(canvas, 0.0f, static_cast<float>(canvas.Width()) * 0.22f, [&](float) { return sprite.BaseColor; });
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // A triangle pointing right, its left edge at 36% and its tip at 72% of the width.
    for (int y = 0; y < canvas.Height(); ++y)
    {
        const float v = (static_cast<float>(y) + 0.5f) / h;
        const float half = 0.5f - std::fabs(v - 0.5f);
        // The triangle spans the middle 56% of the height and narrows towards its top and bottom corners.
        const float reach = 0.36f + std::max(0.0f, (half - 0.22f) / 0.28f) * 0.36f;
        for (int x = 0; x < canvas.Width(); ++x)
        {
            const float u = (static_cast<float>(x) + 0.5f) / w;
            if (half > 0.22f && u > 0.36f && u < reach)
            {
                canvas.SetPixel(x, y, Engine::Color::White());
            }
        }
    }
}

Engine::SpritePtr Sliced(const char* kind, const char* painter, Engine::Color fill)
{
    // Any scene that uses the sprites has their painters, booted or built alone by a test.
    RegisterUiPainters();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = fmt::format("ui_{}_{}", kind, fill.ToHexRgb());
    sprite->Size = {kSpriteSize, kSpriteSize};
    sprite->Painter = painter;
    sprite->BaseColor = fill;
    sprite->Border = {kSlice, kSlice, kSlice, kSlice};
    return sprite;
}
} // namespace

Engine::SpritePtr PanelSprite(Engine::Color fill)
{
    return Sliced("panel", kPanelPainter, fill);
}

Engine::SpritePtr ButtonSprite(Engine::Color fill)
{
    return Sliced("button", kButtonPainter, fill);
}

Engine::SpritePtr VideoIconSprite()
{
    RegisterUiPainters();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = "ui_video_icon";
    sprite->Size = {56.0f, 56.0f};
    sprite->Painter = kVideoPainter;
    sprite->BaseColor = Engine::Color(0.15f, 0.12f, 0.1f, 0.9f);
    return sprite;
}

void RegisterUiPainters()
{
    // Checked each time rather than once: a test may have cleared the painters since.
    if (Engine::PainterRegistry::Contains(kPanelPainter))
    {
        return;
    }
    Engine::PainterRegistry::Register(kVideoPainter, &PaintVideoIcon);
    Engine::PainterRegistry::Register(kPanelPainter, &PaintPanel);
    Engine::PainterRegistry::Register(kButtonPainter, &PaintButton);
}
} // namespace Content
