/*
 * Forwards to Engine::Input behind two independent flags: the pause flag masks buttons and keys,
 * the override flag replaces the pointer position.
 */
#include "Core/Input/PauseableUserInput.h"

#include "engine/Input/Input.h"

namespace Core::Input
{
Engine::Vector3 PauseableUserInput::RealMousePosition() const
{
    return Engine::Input::MousePosition();
}

void PauseableUserInput::OverrideMousePosition(Engine::Vector3 position)
{
    // Stays in force until ResetMousePositionOverride; a further call just replaces the position.
    _overridedMousePos = position;
    _mouseOverrided = true;
}

bool PauseableUserInput::GetMouseButtonDown(int button) const
{
    return !_paused && Engine::Input::GetMouseButtonDown(button);
}

// A release during a pause reads false and is not repeated on resume, so a drag cannot rely on
// this call alone to end.
bool PauseableUserInput::GetMouseButtonUp(int button) const
{
    return !_paused && Engine::Input::GetMouseButtonUp(button);
}

bool PauseableUserInput::GetMouseButton(int button) const
{
    return !_paused && Engine::Input::GetMouseButton(button);
}

bool PauseableUserInput::GetKey(Engine::KeyCode key) const
{
    return !_paused && Engine::Input::GetKey(key);
}

Engine::Vector3 PauseableUserInput::MousePosition() const
{
    // Does not look at the pause flag, so an override also works while paused.
    return _mouseOverrided ? _overridedMousePos : Engine::Input::MousePosition();
}
} // namespace Core::Input
