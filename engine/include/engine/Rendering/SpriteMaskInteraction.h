#pragma once

namespace Engine
{
// Whether sprite masks clip a renderer: inside-mask renderers show only where a mask that covers their sorting
// position lies.
enum class SpriteMaskInteraction
{
    None,
    VisibleInsideMask,
};
} // namespace Engine
