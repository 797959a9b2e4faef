/*
 * Keeps one pause flag and passes each change request on to the input and to the event's
 * subscribers.
 */
#pragma once

#include <memory>

#include "Core/GamePauser/IGamePauser.h"
#include "Core/Input/IUserInput.h"
#include "engine/DI/Ctor.h"

namespace Core::GamePauser
{
// Pauses the level and, with it, the gameplay input's buttons and keys.
class GamePauser : public IGamePauser
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Input::IUserInput>>;
    using Interfaces = Engine::DI::Interfaces<IGamePauser>;

    // The input must not be null, since Pause calls it without a check.
    explicit GamePauser(std::shared_ptr<Input::IUserInput> userInput);

    [[nodiscard]] Engine::EventView<bool> Paused() override { return _paused; }
    [[nodiscard]] bool IsPaused() const override { return _isPaused; }
    void Pause(bool isPaused) override;

private:
    Engine::Event<bool> _paused;
    // Starts unpaused without telling the input, so the input has to start unpaused too, as
    // PauseableUserInput does.
    bool _isPaused = false;
    std::shared_ptr<Input::IUserInput> _userInput;
};
} // namespace Core::GamePauser
