#pragma once

#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
// One finger in this frame's snapshot. Finger ids are small numbers, the lowest free one at the press; the mouse
// is a finger too (usually 0) from its press frame to its release frame.
struct Touch
{
    int FingerId = 0;
    // In screen pixels, origin at the bottom left, y up.
    Vector2 Position;
    // Movement since the previous frame's snapshot.
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};
} // namespace Engine
