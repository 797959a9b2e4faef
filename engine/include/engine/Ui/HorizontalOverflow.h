#pragma once

namespace Engine
{
// Whether text wider than its rect wraps onto more lines or runs past the edge.
enum class HorizontalOverflow
{
    Wrap,
    Overflow,
};
} // namespace Engine
