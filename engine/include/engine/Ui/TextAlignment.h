#pragma once

namespace Engine
{
// Where the lines of a text sit in its area.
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
