#pragma once

#include <array>

#include "engine/Math/Vector2.h"

namespace Engine
{
// One textured quad in screen pixels (x right, y up from the bottom-left), corners bottom-left, bottom-right,
// top-right, top-left, with texture coordinates (u right, v down from the top of the painted picture).
struct RenderQuad
{
    std::array<Vector2, 4> Corners;
    std::array<Vector2, 4> Uvs;
};
} // namespace Engine
