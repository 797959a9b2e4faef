#pragma once

namespace Core::GameGrid
{
// A side of an outline tile; an edge's look direction points into the shape.
enum class Side
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};
} // namespace Core::GameGrid
