#pragma once

namespace Engine
{
// Where content sits in its area: the lines of a text, the children of a layout group.
enum class TextAlignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};
} // namespace Engine
