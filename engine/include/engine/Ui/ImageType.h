#pragma once

namespace Engine
{
// How an image covers its rect: the sprite stretched, nine-sliced by its borders, repeated, or cut by the fill.
enum class ImageType
{
    Simple,
    Sliced,
    Tiled,
    Filled,
};
} // namespace Engine
