#pragma once

#include <memory>

#include "Core/GameLoop/LevelEndResult.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Core::GameLoop
{
class GameplayStatePublisher;
}

namespace Cheats::CoreCheats
{
// Ends the running level with the chosen result, as a real end would (every end listener runs).
class EndGameButton : public Engine::DI::Injectable<EndGameButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Core::GameLoop::GameplayStatePublisher> statePublisher)
    {
        _statePublisher = std::move(statePublisher);
    }
    void SetResult(Core::GameLoop::LevelEndResult result) { _result = result; }

protected:
    void OnClicked() override;

private:
    Core::GameLoop::LevelEndResult _result{};
    std::shared_ptr<Core::GameLoop::GameplayStatePublisher> _statePublisher;
};
} // namespace Cheats::CoreCheats
