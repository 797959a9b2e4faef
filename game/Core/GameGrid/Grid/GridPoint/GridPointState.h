#pragma once

namespace Core::GameGrid
{
// What a board cell shows: free, covered, or one of the drag preview looks.
enum class GridPointState : int
{
    Default = 0,
    Busy = 1,
    PreviewOk = 2,
    PreviewError = 3,
    PreviewMerge = 4,
};
} // namespace Core::GameGrid
