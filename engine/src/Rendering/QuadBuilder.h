#pragma once

#include <vector>

#include "engine/Math/Rect.h"
#include "engine/Rendering/Sprite.h"

namespace Engine::Detail
{
// A quad in local units with its texture rectangle (u, v of the top-left corner and the extent; v grows down).
struct LocalQuad
{
    Rect Area;
    Rect Uv;
};

// Nine-sliced quads over an area; sprite pixels per local unit scale the borders.
void SlicedQuads(const Sprite& sprite, const Rect& area, float pixelsPerUnit, std::vector<LocalQuad>& out);
// The sprite repeated over the area from its bottom-left corner, the last row and column cut.
void TiledQuads(const Sprite& sprite, const Rect& area, float pixelsPerUnit, std::vector<LocalQuad>& out);
// Cuts quads to a rectangle, adjusting their texture rectangles; quads left empty are dropped.
void ClipQuads(std::vector<LocalQuad>& quads, const Rect& clip);
} // namespace Engine::Detail
