#pragma once

namespace Engine
{
// The phases of a frame, in the order Runtime::Step runs them.
enum class FramePhase
{
    Input = 1,         // input snapshot
    UiEvents = 2,      // pointer down, clicks and drags from the event system
    FixedStep = 3,     // physics contacts, then FixedUpdate (once per fixed step)
    Update = 4,        // Start of new components, then Update
    Routines = 5,      // one step of every routine that is due
    Continuations = 6, // frame yields, delays, wait-until conditions, posted work
    Animation = 7,     // animation sampling, then LateUpdate
    Render = 8,        // drawing
    EndOfFrame = 9,    // objects marked for destruction are destroyed
};
} // namespace Engine
