#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input/InputEvent.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// The running runtime's input: a snapshot taken at the start of every frame (FramePhase::Input) from the events
// fed since the previous one, so every reader in a frame sees the same state. Buttons: 0 left, 1 right,
// 2 middle. The mouse's left button is also a finger: it appears in Touches() from the frame of its press to the
// frame of its release (never on hover). The first real finger drives button 0 and the pointer position, as a
// mouse would. With multi-touch off (ApplicationSettings::MultiTouchEnabled) only one finger is taken at a time.
class Input
{
public:
    static constexpr int kButtonCount = 3;

    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // The pointer in screen pixels (z is 0).
    [[nodiscard]] static Vector3 MousePosition();

    [[nodiscard]] static int TouchCount();
    // Throws std::out_of_range for an index outside 0..TouchCount()-1.
    [[nodiscard]] static Touch GetTouch(int index);
    // In press order.
    [[nodiscard]] static const std::vector<Touch>& Touches();

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool AnyKey();
    // The characters typed this frame (UTF-8).
    [[nodiscard]] static const std::string& InputString();

    [[nodiscard]] static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Feeding, for backends and tests. Queued; they take effect at the next frame's input phase.
    static void Feed(InputEvent event);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool pressed, Vector2 position);
    static void FeedTouch(int64_t touchId, TouchPhase phase, Vector2 position);
    static void FeedKey(KeyCode key, bool pressed);
    static void FeedText(std::string text);
    // Releases are never seen once the window has lost focus, so everything held is let go at the next frame.
    static void FeedFocusLost();
};
} // namespace Engine
