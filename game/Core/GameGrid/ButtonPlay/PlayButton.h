#pragma once

#include <memory>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
// Ends Prepare and starts the wave.
class PlayButton : public Engine::DI::Injectable<PlayButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                   std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo)
    {
        _loopController = std::move(loopController);
        _stageInfo = std::move(stageInfo);
    }

protected:
    // Only a running Prepare is ended: a press that reaches the button in Action (a click from code, a press in the
    // frame the stage changed) would otherwise end the wave's fight.
    void OnClicked() override
    {
        if (_stageInfo->StageNumber() > 0 && _stageInfo->CurrentStage() == GameLoop::GameplayStage::Prepare)
        {
            _loopController->TransitionToNextState();
        }
    }

private:
    std::shared_ptr<GameLoop::GameplayLoopController> _loopController;
    std::shared_ptr<GameLoop::IGameplayStageInfo> _stageInfo;
};
} // namespace Core::GameGrid
