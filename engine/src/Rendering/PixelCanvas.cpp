/*
 * A software canvas that stores four bytes per pixel, row by row. Reads and writes outside it are
 * harmless, so shapes may hang over the edges. The shape fills work out how much of each pixel
 * they cover and pass that to BlendPixel, which composes the colour over what is there, while Fill
 * overwrites.
 */
#include "engine/Rendering/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// The buffer size uses the clamped members, so _width and _height must be declared before _pixels.
// A 0 by 0 request gives one pixel of four zero bytes.
PixelCanvas::PixelCanvas(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4u, 0)
{
}

Color PixelCanvas::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
    {
        return Color::Clear();
    }
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4u;
    return Color::FromBytes(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]);
}

void PixelCanvas::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
    {
        return;
    }
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4u;
    _pixels[i] = ToByte(color.r);
    _pixels[i + 1] = ToByte(color.g);
    _pixels[i + 2] = ToByte(color.b);
    _pixels[i + 3] = ToByte(color.a);
}

void PixelCanvas::BlendPixel(int x, int y, const Color& color, float coverage)
{
    const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0.0f)
    {
        return;
    }
    // Outside the canvas this reads a placeholder and the SetPixel below drops the result.
    const Color under = GetPixel(x, y);
    const float outAlpha = alpha + under.a * (1.0f - alpha);
    if (outAlpha <= 0.0f)
    {
        return;
    }
    // Dividing by outAlpha keeps stored colours unpremultiplied. Red at alpha 0.5 over a fully
    // transparent pixel stays full red with alpha 0.5; over opaque blue it becomes half red, half
    // blue with alpha 1.
    auto mix = [&](float top, float bottom) { return (top * alpha + bottom * under.a * (1.0f - alpha)) / outAlpha; };
    SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outAlpha});
}

void PixelCanvas::Fill(const Color& color)
{
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x)
        {
            SetPixel(x, y, color);
        }
    }
}

void PixelCanvas::FillRect(float x, float y, float width, float height, const Color& color)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(x + width)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(y + height)));
    for (int py = y0; py < y1; ++py)
    {
        // Length of the pixel row that lies inside the rectangle. In the same way across, x = 0.25
        // and width = 1.5 cover pixels 0 and 1 by 0.75 each.
        const float coverY = std::min(static_cast<float>(py + 1), y + height) - std::max(static_cast<float>(py), y);
        for (int px = x0; px < x1; ++px)
        {
            const float coverX = std::min(static_cast<float>(px + 1), x + width) - std::max(static_cast<float>(px), x);
            BlendPixel(px, py, color, std::clamp(coverX, 0.0f, 1.0f) * std::clamp(coverY, 0.0f, 1.0f));
        }
    }
}

void PixelCanvas::FillCircle(float centerX, float centerY, float radius, const Color& color)
{
    FillRing(centerX, centerY, 0.0f, radius, color);
}

void PixelCanvas::FillRing(float centerX, float centerY, float innerRadius, float outerRadius, const Color& color)
{
    // The extra pixel leaves room for the soft edge, which reaches half a pixel past the radius.
    const int x0 = std::max(0, static_cast<int>(std::floor(centerX - outerRadius - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centerY - outerRadius - 1.0f)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(centerX + outerRadius + 1.0f)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(centerY + outerRadius + 1.0f)));
    for (int py = y0; py < y1; ++py)
    {
        for (int px = x0; px < x1; ++px)
        {
            // Distances are measured from the pixel's centre, hence the 0.5.
            const float dx = static_cast<float>(px) + 0.5f - centerX;
            const float dy = static_cast<float>(py) + 0.5f - centerY;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The edge fades over one pixel: coverage is 1 half a pixel inside the radius, 0.5 on
            // it and 0 half a pixel outside.
            const float outer = std::clamp(outerRadius - d + 0.5f, 0.0f, 1.0f);
            // A full circle skips the inner fade, which would otherwise leave a pixel at the exact
            // centre only half covered.
            const float inner = innerRadius > 0.0f ? std::clamp(d - innerRadius + 0.5f, 0.0f, 1.0f) : 1.0f;
            BlendPixel(px, py, color, outer * inner);
        }
    }
}
} // namespace Engine
