#pragma once

namespace Engine
{
// What a scroll view does when its content is pulled past the viewport's edges: nothing, spring back, or stop.
enum class ScrollMovementType
{
    Unrestricted,
    Elastic,
    Clamped,
};
} // namespace Engine
