/*
 * Reads and feeds the InputState snapshot that belongs to the current runtime. The getters look at
 * the finished snapshot, while the Feed functions only queue events, so a fed press becomes
 * visible once InputState::OnPhase has applied the queue. Screen size is different: SetSize writes
 * straight into the state and the next read sees it.
 */
#include "engine/Input/Input.h"

#include <stdexcept>

#include "InputState.h"
#include "engine/Input/RuntimeLocal.h"
#include "engine/Input/Screen.h"

namespace Engine
{
namespace
{
using State = RuntimeLocal<Detail::InputState, FramePhase::Input>;

bool ValidButton(int button)
{
    return button >= 0 && button < Input::kButtonCount;
}

// Out-of-range keys, including negative values that turn huge in the cast, map to 0. Callers treat
// 0 as no key, which keeps the unchecked bitset index in range.
size_t KeyIndex(KeyCode key)
{
    auto index = static_cast<size_t>(key);
    return index < static_cast<size_t>(KeyCode::Count) ? index : 0;
}
} // namespace

bool Input::GetMouseButton(int button)
{
    return ValidButton(button) && State::Get().Held[static_cast<size_t>(button)];
}

// True just for the snapshot that applied the press. A press and release queued together set both
// Down and Up while Held stays false, so polling GetMouseButton alone misses a quick click.
bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && State::Get().Down[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && State::Get().Up[static_cast<size_t>(button)];
}

Vector3 Input::MousePosition()
{
    return Vector3(State::Get().Pointer);
}

int Input::TouchCount()
{
    return static_cast<int>(State::Get().Touches.size());
}

Touch Input::GetTouch(int index)
{
    const auto& touches = State::Get().Touches;
    // The index is a position in this frame's list, not a FingerId, and can mean another finger in
    // the next frame.
    if (index < 0 || index >= static_cast<int>(touches.size()))
    {
        throw std::out_of_range("Input::GetTouch: index outside the touches of this frame");
    }
    return touches[static_cast<size_t>(index)];
}

// Refers to the live list, which OnPhase edits; copy it to keep touches across frames.
const std::vector<Touch>& Input::Touches()
{
    return State::Get().Touches;
}

bool Input::GetKey(KeyCode key)
{
    size_t index = KeyIndex(key);
    return index != 0 && State::Get().KeysHeld[index];
}

bool Input::GetKeyDown(KeyCode key)
{
    size_t index = KeyIndex(key);
    return index != 0 && State::Get().KeysDown[index];
}

bool Input::GetKeyUp(KeyCode key)
{
    size_t index = KeyIndex(key);
    return index != 0 && State::Get().KeysUp[index];
}

bool Input::AnyKey()
{
    const auto& state = State::Get();
    return state.KeysHeld.any() || state.Held[0] || state.Held[1] || state.Held[2];
}

const std::string& Input::InputString()
{
    return State::Get().Text;
}

bool Input::MultiTouchEnabled()
{
    return Runtime::Instance().Settings().MultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    // Read when a touch begins, so fingers already down carry on after it is turned off.
    Runtime::Instance().Settings().MultiTouchEnabled = enabled;
}

void Input::Feed(InputEvent event)
{
    State::Get().Enqueue(std::move(event));
}

void Input::FeedMouseMove(Vector2 position)
{
    InputEvent event;
    event.Type = InputEvent::Kind::MouseMove;
    event.Position = position;
    Feed(std::move(event));
}

void Input::FeedMouseButton(int button, bool pressed, Vector2 position)
{
    InputEvent event;
    event.Type = InputEvent::Kind::MouseButton;
    event.Button = button;
    event.Pressed = pressed;
    event.Position = position;
    Feed(std::move(event));
}

void Input::FeedTouch(int64_t touchId, TouchPhase phase, Vector2 position)
{
    InputEvent event;
    event.Type = InputEvent::Kind::Touch;
    event.TouchId = touchId;
    event.Phase = phase;
    event.Position = position;
    Feed(std::move(event));
}

void Input::FeedKey(KeyCode key, bool pressed)
{
    InputEvent event;
    event.Type = InputEvent::Kind::Key;
    event.Key = key;
    event.Pressed = pressed;
    Feed(std::move(event));
}

void Input::FeedText(std::string text)
{
    InputEvent event;
    event.Type = InputEvent::Kind::Text;
    event.Text = std::move(text);
    Feed(std::move(event));
}

void Input::FeedFocusLost()
{
    InputEvent event;
    event.Type = InputEvent::Kind::FocusLost;
    Feed(std::move(event));
}

int Screen::Width()
{
    // Without a current runtime the default size is returned and the per-runtime state is left
    // alone.
    auto* state = Runtime::Current() ? &State::Get() : nullptr;
    return state ? state->ScreenWidth : kDefaultWidth;
}

int Screen::Height()
{
    auto* state = Runtime::Current() ? &State::Get() : nullptr;
    return state ? state->ScreenHeight : kDefaultHeight;
}

void Screen::SetSize(int width, int height)
{
    auto& state = State::Get();
    // Sizes stay at least 1, so a ratio of the two never divides by zero; (0, -5) becomes 1 by 1.
    state.ScreenWidth = width > 0 ? width : 1;
    state.ScreenHeight = height > 0 ? height : 1;
}
} // namespace Engine
