#pragma once

#include <memory>

#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"

namespace Core::Input
{
class IUserInput;
}

namespace Core::GameGrid
{
// Tells a tap from the start of a drag by watching the pointer after a press.
class GridItemClickChecker
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Input::IUserInput>>;
    static constexpr float ClickMaxDelay = 0.25f;
    static constexpr float ClickMaxMoveDistance = 50.0f;

    explicit GridItemClickChecker(std::shared_ptr<Input::IUserInput> userInput) : _userInput(std::move(userInput)) {}

    // Released within the time (scaled game time) without moving more than the distance.
    [[nodiscard]] Engine::Task<bool> CheckForClick() const;

private:
    std::shared_ptr<Input::IUserInput> _userInput;
};
} // namespace Core::GameGrid
