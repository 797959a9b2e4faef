/*
 * Cuts a sprite's area into local quads, each paired with the part of the picture it shows.
 * Slicing and tiling append to the caller's list, while clipping replaces the list with what
 * remains. Area y grows upwards but texture v grows downwards, so each function turns v around.
 */
#include "QuadBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{
namespace
{
// Tiling never emits more quads than this for one area.
constexpr int kMaxTiles = 4096;
} // namespace

void SlicedQuads(const Sprite& sprite, const Rect& area, float pixelsPerUnit, std::vector<LocalQuad>& out)
{
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    float left = sprite.Border.Left / ppu;
    float right = sprite.Border.Right / ppu;
    float bottom = sprite.Border.Bottom / ppu;
    float top = sprite.Border.Top / ppu;
    // Borders wider than the area shrink in proportion so they never overlap.
    if (left + right > area.width && left + right > 0.0f)
    {
        // With a width of 1 and borders of 1.5 and 0.5, k is 0.5: the borders become 0.75 and 0.25
        // and the middle column vanishes.
        const float k = area.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > area.height && bottom + top > 0.0f)
    {
        const float k = area.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {area.x, area.x + left, area.x + area.width - right, area.x + area.width};
    const float ys[4] = {area.y, area.y + bottom, area.y + area.height - top, area.y + area.height};
    const float w = sprite.Size.x > 0.0f ? sprite.Size.x : 1.0f;
    const float h = sprite.Size.y > 0.0f ? sprite.Size.y : 1.0f;
    // Texture cuts use the full borders in sprite pixels, not the shrunk ones, so a squeezed
    // corner shows its whole picture, scaled down.
    const float us[4] = {0.0f, sprite.Border.Left / w, 1.0f - sprite.Border.Right / w, 1.0f};
    // v runs from the top of the picture: the bottom row of the area is v = 1.
    const float vs[4] = {1.0f, 1.0f - sprite.Border.Bottom / h, sprite.Border.Top / h, 0.0f};
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            const float qw = xs[col + 1] - xs[col];
            const float qh = ys[row + 1] - ys[row];
            // Missing borders and a squeezed-out middle give empty cells, which add no quad.
            if (qw <= 0.0f || qh <= 0.0f)
            {
                continue;
            }
            // The cell's upper line has the smaller v, so it starts the texture rectangle. A
            // bottom border of 8 in a height of 32 gives v = 0.75 with extent 0.25.
            out.push_back({Rect(xs[col], ys[row], qw, qh),
                           Rect(us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1])});
        }
    }
}

void TiledQuads(const Sprite& sprite, const Rect& area, float pixelsPerUnit, std::vector<LocalQuad>& out)
{
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const Vector2 tile = sprite.Size / ppu;
    if (tile.x <= 0.0f || tile.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f)
    {
        return;
    }
    // The tolerance stops rounding error from adding a sliver: an area 3.00001 tiles wide gets 3
    // columns, not 4.
    const int columns = static_cast<int>(std::ceil(area.width / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(area.height / tile.y - 1e-4f));
    // The product is taken in 64 bits so that it cannot overflow. Above the limit, as with 65 by
    // 64 tiles, one stretched quad stands in for the pattern.
    if (static_cast<long long>(columns) * rows > kMaxTiles)
    {
        out.push_back({area, Rect(0.0f, 0.0f, 1.0f, 1.0f)});
        return;
    }
    for (int row = 0; row < rows; ++row)
    {
        for (int col = 0; col < columns; ++col)
        {
            const float x = area.x + static_cast<float>(col) * tile.x;
            const float y = area.y + static_cast<float>(row) * tile.y;
            // Only the last column and row can be cut: an area 2.5 tiles wide ends with a quad
            // half a tile wide and du = 0.5.
            const float qw = std::min(tile.x, area.x + area.width - x);
            const float qh = std::min(tile.y, area.y + area.height - y);
            const float du = qw / tile.x;
            const float dv = qh / tile.y;
            // A partial tile shows the picture's left and bottom part.
            out.push_back({Rect(x, y, qw, qh), Rect(0.0f, 1.0f - dv, du, dv)});
        }
    }
}

void ClipQuads(std::vector<LocalQuad>& quads, const Rect& clip)
{
    std::vector<LocalQuad> kept;
    kept.reserve(quads.size());
    for (const LocalQuad& q : quads)
    {
        const float x0 = std::max(q.Area.x, clip.x);
        const float x1 = std::min(q.Area.x + q.Area.width, clip.x + clip.width);
        const float y0 = std::max(q.Area.y, clip.y);
        const float y1 = std::min(q.Area.y + q.Area.height, clip.y + clip.height);
        // Touching edges count as empty. Past this test the quad's extents are positive, so the
        // divisions below are defined.
        if (x1 <= x0 || y1 <= y0 || q.Area.width <= 0.0f || q.Area.height <= 0.0f)
        {
            continue;
        }
        // u follows x; v follows y downwards (the area's top edge is the texture rectangle's top).
        const float u0 = q.Uv.x + (x0 - q.Area.x) / q.Area.width * q.Uv.width;
        const float u1 = q.Uv.x + (x1 - q.Area.x) / q.Area.width * q.Uv.width;
        const float top = q.Area.y + q.Area.height;
        // Measured down from the top edge: keeping y 0 to 1 of a quad 4 high with full texture
        // gives v from 0.75 to 1.
        const float vTop = q.Uv.y + (top - y1) / q.Area.height * q.Uv.height;
        const float vBottom = q.Uv.y + (top - y0) / q.Area.height * q.Uv.height;
        kept.push_back({Rect(x0, y0, x1 - x0, y1 - y0), Rect(u0, vTop, u1 - u0, vBottom - vTop)});
    }
    quads = std::move(kept);
}
} // namespace Engine::Detail
