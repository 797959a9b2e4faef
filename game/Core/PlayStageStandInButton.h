#pragma once

#include <memory>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Core
{
// STAND-IN until the board's play button arrives: ends the Prepare stage so the wave's fight starts.
class PlayStageStandInButton : public Engine::DI::Injectable<PlayStageStandInButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                   std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo)
    {
        _loopController = std::move(loopController);
        _stageInfo = std::move(stageInfo);
    }

protected:
    // Only Prepare is ended here: the fight ends Action itself.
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
} // namespace Core
