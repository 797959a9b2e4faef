/*
 * Builds a per-frame input snapshot from queued events. OnPhase clears the previous frame's edges,
 * drops finished touches and then applies the queue in order. Mouse and touch drive each other:
 * the left button creates a touch under kMouseTouchId, and a primary finger presses button 0. The
 * fromMouse flag keeps that from echoing back. Touches and _rawIds are parallel lists and must
 * change together.
 */
#include "InputState.h"

#include <algorithm>

#include "engine/Core/Runtime.h"

namespace Engine::Detail
{
namespace
{
bool IsOver(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

void InputState::OnPhase()
{
    Down.fill(false);
    Up.fill(false);
    KeysDown.reset();
    KeysUp.reset();
    Text.clear();
    // Runs backwards so that erasing an entry does not shift the ones still to visit. A finished
    // touch is thus shown in one snapshot and gone in the next.
    for (size_t i = Touches.size(); i-- > 0;)
    {
        if (IsOver(Touches[i].Phase))
        {
            Touches.erase(Touches.begin() + static_cast<std::ptrdiff_t>(i));
            _rawIds.erase(_rawIds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Touches[i].Phase = TouchPhase::Stationary;
        Touches[i].DeltaPosition = Vector2::Zero();
    }
    // Events fed while the snapshot is built (by a handler) wait for the next frame.
    auto queue = std::move(_queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new events
    // arrive.
    _queue.clear();
    for (const auto& event : queue)
    {
        Apply(event);
    }
}

void InputState::Apply(const InputEvent& event)
{
    switch (event.Type)
    {
    case InputEvent::Kind::MouseMove:
        Pointer = event.Position;
        MoveTouch(kMouseTouchId, event.Position);
        break;
    case InputEvent::Kind::MouseButton:
        ApplyMouseButton(event.Button, event.Pressed, event.Position, true);
        break;
    case InputEvent::Kind::Touch:
        ApplyTouch(event.TouchId, event.Phase, event.Position);
        break;
    case InputEvent::Kind::Key:
    {
        auto index = static_cast<size_t>(event.Key);
        if (index == 0 || index >= KeysHeld.size())
        {
            break;
        }
        // Only changes of state make an edge, so repeated press events from a held key do not set
        // KeysDown again.
        if (event.Pressed && !KeysHeld[index])
        {
            KeysHeld[index] = true;
            KeysDown[index] = true;
        }
        else if (!event.Pressed && KeysHeld[index])
        {
            KeysHeld[index] = false;
            KeysUp[index] = true;
        }
        break;
    }
    case InputEvent::Kind::Text:
        Text += event.Text;
        break;
    case InputEvent::Kind::FocusLost:
        ReleaseAll();
        break;
    }
}

void InputState::ReleaseAll()
{
    // Fingers first, as canceled, so the press they drive is not taken for a click.
    for (size_t i = 0; i < Touches.size(); ++i)
    {
        if (!IsOver(Touches[i].Phase))
        {
            EndTouch(_rawIds[i], TouchPhase::Canceled, Touches[i].Position);
        }
    }
    // Cancelling the primary finger has already released button 0, but ending the mouse's own
    // touch leaves Held alone, so that button is released here.
    for (size_t button = 0; button < Held.size(); ++button)
    {
        if (Held[button])
        {
            Held[button] = false;
            Up[button] = true;
        }
    }
    // Merged with |= to keep releases already recorded in this frame.
    KeysUp |= KeysHeld;
    KeysHeld.reset();
}

void InputState::ApplyMouseButton(int button, bool pressed, Vector2 position, bool fromMouse)
{
    if (button < 0 || button >= static_cast<int>(Held.size()))
    {
        return;
    }
    auto index = static_cast<size_t>(button);
    Pointer = position;
    if (pressed && !Held[index])
    {
        Held[index] = true;
        Down[index] = true;
        if (fromMouse && button == 0)
        {
            BeginTouch(kMouseTouchId, position);
        }
    }
    else if (!pressed && Held[index])
    {
        Held[index] = false;
        Up[index] = true;
        if (fromMouse && button == 0)
        {
            EndTouch(kMouseTouchId, TouchPhase::Ended, position);
        }
    }
    else if (fromMouse && button == 0)
    {
        // A repeated press or release changes no button, but its position still moves the mouse's
        // touch.
        MoveTouch(kMouseTouchId, position);
    }
}

void InputState::ApplyTouch(int64_t rawId, TouchPhase phase, Vector2 position)
{
    // This id is reserved for the mouse; a finger using it would steer the mouse's touch.
    if (rawId == kMouseTouchId)
    {
        return;
    }
    switch (phase)
    {
    case TouchPhase::Began:
        BeginTouch(rawId, position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        MoveTouch(rawId, position);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        EndTouch(rawId, phase, position);
        break;
    }
}

void InputState::BeginTouch(int64_t rawId, Vector2 position)
{
    int existing = FindTouch(rawId);
    // A second Began for an active touch is ignored. One that ended in this frame does not block
    // it, and a new entry is appended.
    if (existing >= 0 && !IsOver(Touches[static_cast<size_t>(existing)].Phase))
    {
        return;
    }
    auto* runtime = Runtime::Current();
    bool multiTouch = runtime && runtime->Settings().MultiTouchEnabled;
    // With multi-touch off, or with no runtime, a further touch is dropped whole: its later moves
    // and end find no entry and do nothing. The mouse's touch counts as active here too.
    if (!multiTouch && HasActiveTouch())
    {
        return;
    }
    Touch touch;
    touch.FingerId = FreeFingerId();
    touch.Position = position;
    touch.Phase = TouchPhase::Began;
    Touches.push_back(touch);
    _rawIds.push_back(rawId);
    // The first real finger is the mouse of a touch screen.
    if (rawId != kMouseTouchId && !_hasPrimary && !Held[0])
    {
        // When the primary finger lifts, fingers still down do not take over; only a later Began
        // can become primary.
        _hasPrimary = true;
        _primaryRawId = rawId;
        ApplyMouseButton(0, true, position, false);
    }
}

void InputState::MoveTouch(int64_t rawId, Vector2 position)
{
    int index = FindTouch(rawId);
    if (index < 0)
    {
        return;
    }
    Touch& touch = Touches[static_cast<size_t>(index)];
    if (IsOver(touch.Phase))
    {
        return;
    }
    // Deltas add up over the frame: moves from x 10 to 13 and then 18 give 8.
    touch.DeltaPosition += position - touch.Position;
    touch.Position = position;
    // A touch that begins and moves in one frame stays Began, so readers do not miss its start.
    if (touch.Phase != TouchPhase::Began)
    {
        touch.Phase = TouchPhase::Moved;
    }
    if (_hasPrimary && rawId == _primaryRawId)
    {
        Pointer = position;
    }
}

void InputState::EndTouch(int64_t rawId, TouchPhase phase, Vector2 position)
{
    int index = FindTouch(rawId);
    if (index < 0)
    {
        return;
    }
    Touch& touch = Touches[static_cast<size_t>(index)];
    if (IsOver(touch.Phase))
    {
        return;
    }
    touch.DeltaPosition += position - touch.Position;
    touch.Position = position;
    touch.Phase = phase;
    if (_hasPrimary && rawId == _primaryRawId)
    {
        _hasPrimary = false;
        // Passing false for fromMouse releases the button without trying to end a mouse touch.
        ApplyMouseButton(0, false, position, false);
    }
}

int InputState::FindTouch(int64_t rawId) const
{
    // The latest entry wins: a finger that ended and touched again in one frame has two.
    for (size_t i = _rawIds.size(); i-- > 0;)
    {
        if (_rawIds[i] == rawId)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns the lowest id not in the list: with 0 and 2 taken it gives 1. Finished touches hold
// their id until the next OnPhase removes them.
int InputState::FreeFingerId() const
{
    int id = 0;
    while (std::any_of(Touches.begin(), Touches.end(), [id](const Touch& t) { return t.FingerId == id; }))
    {
        ++id;
    }
    return id;
}

bool InputState::HasActiveTouch() const
{
    return std::any_of(Touches.begin(), Touches.end(), [](const Touch& t) { return !IsOver(t.Phase); });
}
} // namespace Engine::Detail
