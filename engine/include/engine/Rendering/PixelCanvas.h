#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math/Color.h"

namespace Engine
{
// An RGBA picture in memory (8 bits a channel, rows top to bottom) that painters draw into.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // Bytes R, G, B, A per pixel, row after row from the top.
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const { return _pixels; }
    [[nodiscard]] Color GetPixel(int x, int y) const;
    // Writes a pixel as it is (no blending); outside the canvas does nothing.
    void SetPixel(int x, int y, const Color& color);
    // Draws a colour over a pixel with its alpha times coverage.
    void BlendPixel(int x, int y, const Color& color, float coverage = 1.0f);
    void Fill(const Color& color);
    // Shapes in pixel coordinates (x right, y down); edges are anti-aliased by coverage.
    void FillRect(float x, float y, float width, float height, const Color& color);
    void FillCircle(float centerX, float centerY, float radius, const Color& color);
    void FillRing(float centerX, float centerY, float innerRadius, float outerRadius, const Color& color);

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};
} // namespace Engine
