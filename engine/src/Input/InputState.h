#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input/InputEvent.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/Screen.h"
#include "engine/Input/Touch.h"

namespace Engine::Detail
{
// The snapshot behind Input and Screen, one per runtime.
class InputState
{
public:
    // Builds this frame's snapshot from the queued events.
    void OnPhase();
    void Enqueue(InputEvent event) { _queue.push_back(std::move(event)); }

    std::array<bool, 3> Held{};
    std::array<bool, 3> Down{};
    std::array<bool, 3> Up{};
    Vector2 Pointer;
    std::vector<Touch> Touches;
    std::bitset<static_cast<size_t>(KeyCode::Count)> KeysHeld;
    std::bitset<static_cast<size_t>(KeyCode::Count)> KeysDown;
    std::bitset<static_cast<size_t>(KeyCode::Count)> KeysUp;
    std::string Text;
    int ScreenWidth = Screen::kDefaultWidth;
    int ScreenHeight = Screen::kDefaultHeight;

private:
    // The mouse's own entry among the backend's finger ids.
    static constexpr int64_t kMouseTouchId = INT64_MIN;

    void Apply(const InputEvent& event);
    void ReleaseAll();
    void ApplyMouseButton(int button, bool pressed, Vector2 position, bool fromMouse);
    void ApplyTouch(int64_t rawId, TouchPhase phase, Vector2 position);
    void BeginTouch(int64_t rawId, Vector2 position);
    void MoveTouch(int64_t rawId, Vector2 position);
    void EndTouch(int64_t rawId, TouchPhase phase, Vector2 position);
    [[nodiscard]] int FindTouch(int64_t rawId) const;
    [[nodiscard]] int FreeFingerId() const;
    [[nodiscard]] bool HasActiveTouch() const;

    std::vector<InputEvent> _queue;
    // Backend ids of Touches, index for index.
    std::vector<int64_t> _rawIds;
    // The real finger that acts as the mouse, if any.
    int64_t _primaryRawId = 0;
    bool _hasPrimary = false;
};
} // namespace Engine::Detail
