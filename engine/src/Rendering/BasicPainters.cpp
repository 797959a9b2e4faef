/*
 * Builds painters, functions that draw a sprite's base colour onto a pixel canvas, and registers
 * three of them by name. A painter reads the canvas size when it runs, so one instance serves
 * canvases of different sizes. The gear is shaded pixel by pixel from distance and angle, with
 * soft edges one pixel wide.
 */
#include "engine/Rendering/BasicPainters.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"

namespace Engine
{
namespace
{
Color Darker(const Color& color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}
} // namespace

Painter BasicPainters::SolidRect()
{
    return [](PixelCanvas& canvas, const Sprite& sprite) { canvas.Fill(sprite.BaseColor); };
}

Painter BasicPainters::Circle()
{
    return [](PixelCanvas& canvas, const Sprite& sprite)
    {
        const float w = static_cast<float>(canvas.Width());
        const float h = static_cast<float>(canvas.Height());
        canvas.FillCircle(w * 0.5f, h * 0.5f, std::min(w, h) * 0.5f, sprite.BaseColor);
    };
}

Painter BasicPainters::Gear(int teeth, float toothDepth, float holeRatio)
{
    // Fewer than three teeth are raised to three, which also keeps the divisions by the count away
    // from zero.
    teeth = std::max(teeth, 3);
    return [teeth, toothDepth, holeRatio](PixelCanvas& canvas, const Sprite& sprite)
    {
        const float w = static_cast<float>(canvas.Width());
        const float h = static_cast<float>(canvas.Height());
        const float cx = w * 0.5f;
        const float cy = h * 0.5f;
        const float outer = std::min(w, h) * 0.5f;
        // On a 64 by 64 canvas outer is 32, so a tooth depth of 0.25 puts the root circle at 24.
        const float root = outer * (1.0f - toothDepth);
        const float hole = outer * holeRatio;
        // A quarter of a sector, so a tooth and the gap beside it are equally wide at the root.
        // With 8 teeth a sector is 45 degrees and this is 11.25.
        const float toothHalfAngle = Mathf::kPi / static_cast<float>(teeth) * 0.5f;
        // Per pixel: inside the root circle, or inside a tooth (an angular band out to the outer radius).
        for (int py = 0; py < canvas.Height(); ++py)
        {
            for (int px = 0; px < canvas.Width(); ++px)
            {
                const float dx = static_cast<float>(px) + 0.5f - cx;
                const float dy = static_cast<float>(py) + 0.5f - cy;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d > outer + 0.5f || d < hole - 0.5f)
                {
                    continue;
                }
                const float sector = 2.0f * Mathf::kPi / static_cast<float>(teeth);
                float angle = std::atan2(dy, dx);
                // atan2 can be negative, so a full turn is added before fmod. The result is the
                // signed angle from the middle of the sector, where the tooth sits: with 8 teeth,
                // 30 degrees becomes 390, then 30, then 7.5.
                float local = std::fmod(angle + 2.0f * Mathf::kPi, sector) - sector * 0.5f;
                const float arc = std::fabs(local) * d; // distance from the tooth's centre line, in pixels
                // Compared with an arc length that grows with d, so a tooth keeps its width in
                // pixels out to the tip instead of fanning out.
                const float toothWidth = toothHalfAngle * root;
                // Fades over one pixel around the root circle: 1 at half a pixel inside, 0.5 on it
                // and 0 at half a pixel outside.
                float coverage = std::clamp(root - d + 0.5f, 0.0f, 1.0f);
                if (d > root - 0.5f)
                {
                    const float inTooth =
                        std::clamp(toothWidth - arc + 0.5f, 0.0f, 1.0f) * std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
                    coverage = std::max(coverage, inTooth);
                }
                // Multiplied in last so that the hole cuts through whatever body or tooth coverage
                // was found.
                coverage *= std::clamp(d - hole + 0.5f, 0.0f, 1.0f);
                const Color color = d < root * 0.55f ? Darker(sprite.BaseColor, 0.7f) : sprite.BaseColor;
                canvas.BlendPixel(px, py, color, coverage);
            }
        }
    };
}

void BasicPainters::RegisterDefaults()
{
    PainterRegistry::Register("Rect", SolidRect());
    PainterRegistry::Register("Circle", Circle());
    PainterRegistry::Register("Gear", Gear());
}
} // namespace Engine
