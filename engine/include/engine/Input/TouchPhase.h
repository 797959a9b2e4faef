#pragma once

namespace Engine
{
// Where a finger is in its press: Began on the frame it touched, Ended or Canceled on the frame it left.
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};
} // namespace Engine
