#pragma once

namespace Engine
{
// How a sprite renderer fills its area: the sprite as it is, nine-sliced to an explicit size, or tiled over it.
enum class SpriteDrawMode
{
    Simple,
    Sliced,
    Tiled,
};
} // namespace Engine
