#pragma once

#include <cstdint>
#include <string>

#include "engine/Input/KeyCode.h"
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
// One raw event from a backend (or a test). Events are queued and folded into the snapshot, in order, at the
// start of the next frame's input phase.
struct InputEvent
{
    enum class Kind
    {
        MouseMove,   // Position
        MouseButton, // Button, Pressed, Position
        Touch,       // TouchId, Phase (Began, Moved, Ended or Canceled), Position
        Key,         // Key, Pressed
        Text,        // Text (UTF-8 typed characters)
        FocusLost,   // the window lost focus: every held button, key and finger lets go, fingers as canceled
    };

    Kind Type = Kind::MouseMove;
    // Screen pixels, origin at the bottom left, y up (backends flip and letterbox before feeding).
    Vector2 Position;
    int Button = 0;
    bool Pressed = false;
    // The backend's own finger id; the snapshot hands out small finger ids of its own.
    int64_t TouchId = 0;
    TouchPhase Phase = TouchPhase::Began;
    KeyCode Key = KeyCode::None;
    std::string Text;
};
} // namespace Engine
