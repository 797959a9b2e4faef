/*
 * Sets the flag and switches the input before raising the event, so subscribers already find both
 * in the new state.
 */
#include "Core/GamePauser/GamePauser.h"

#include "Core/Input/IUserInput.h"

namespace Core::GamePauser
{
GamePauser::GamePauser(std::shared_ptr<Input::IUserInput> userInput) : _userInput(std::move(userInput)) {}

void GamePauser::Pause(bool isPaused)
{
    _isPaused = isPaused;
    if (isPaused)
    {
        _userInput->OnPaused();
    }
    else
    {
        _userInput->OnUnPaused();
    }
    _paused.Raise(isPaused);
}
} // namespace Core::GamePauser
