#pragma once

namespace Core::GameGrid
{
// A cog's turn in one step.
enum class RotationDirection : int
{
    None = 0,
    Clockwise = 1,
    CounterClockwise = -1,
};
} // namespace Core::GameGrid
