#pragma once

#include <array>
#include <memory>

#include "Core/GameLoop/GameplayStage.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"

namespace Core::GameLoop
{
// Walks a level through Prepare and Action of every wave and wins it after the last Action. It never ends a stage
// by itself: the board's play button and the fight move it on with TransitionToNextState.
class GameplayLoopController
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<GameplayStatePublisher>, std::shared_ptr<Progress::ILevelsProgress>>;

    GameplayLoopController(std::shared_ptr<GameplayStatePublisher> statePublisher,
                           std::shared_ptr<Progress::ILevelsProgress> levelsProgress);

    // Publishes the level start, then the first stage.
    void StartGameplay(std::shared_ptr<const Meta::ILevelConfig> levelConfig);
    void TransitionToNextState();

private:
    void StartStage(int stageIndex);

    static constexpr std::array<GameplayStage, 2> kStagesLoop = {GameplayStage::Prepare, GameplayStage::Action};

    std::shared_ptr<GameplayStatePublisher> _statePublisher;
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
    int _currentStageIndex = 0;
    int _loopIndex = 0;
};
} // namespace Core::GameLoop
