/*
 * Drives a level as a sequence of stages, two per wave, and publishes each one through the state
 * publisher. StartGameplay stores the config and enters the current stage; every later step comes
 * from TransitionToNextState, and both go through StartStage. When the waves run out, StartStage
 * records the level as completed and publishes a win instead of a stage.
 */
#include "Core/GameLoop/GameplayLoopController.h"

#include <stdexcept>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Meta/ILevelConfig.h"
#include "Progress/ILevelsProgress.h"

namespace Core::GameLoop
{
GameplayLoopController::GameplayLoopController(std::shared_ptr<GameplayStatePublisher> statePublisher,
                                               std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    : _statePublisher(std::move(statePublisher)), _levelsProgress(std::move(levelsProgress))
{
}

void GameplayLoopController::StartGameplay(std::shared_ptr<const Meta::ILevelConfig> levelConfig)
{
    _levelConfig = std::move(levelConfig);
    _statePublisher->PublishStart(_levelConfig);
    StartStage(_currentStageIndex);
}

void GameplayLoopController::TransitionToNextState()
{
    StartStage(_currentStageIndex + 1);
}

void GameplayLoopController::StartStage(int stageIndex)
{
    // The config is set only by StartGameplay, so a transition before it throws instead of
    // dereferencing null.
    if (!_levelConfig)
    {
        throw std::logic_error("The gameplay loop was moved on before it started");
    }
    constexpr int stagesCount = static_cast<int>(kStagesLoop.size());
    // Running past the last stage moves on to the next wave: after Action (1) the index 2 becomes
    // stage 0 and _loopIndex grows by one. With two waves the fourth transition makes _loopIndex
    // 2, which equals the wave count and wins the level.
    while (stageIndex >= stagesCount)
    {
        ++_loopIndex;
        stageIndex -= stagesCount;
    }
    // Stored before publishing, so a listener that calls TransitionToNextState from its callback
    // advances from this stage, not the previous one.
    _currentStageIndex = stageIndex;

    const auto& waves = _levelConfig->Waves();
    if (_loopIndex < static_cast<int>(waves.size()))
    {
        _statePublisher->PublishState(kStagesLoop[static_cast<size_t>(stageIndex)],
                                      waves[static_cast<size_t>(_loopIndex)]);
        return;
    }
    // Progress is saved to the levels progress first, so end listeners already find the level
    // completed. A level with no waves gets here straight from StartGameplay.
    _levelsProgress->CompleteLevel(*_levelConfig);
    _statePublisher->PublishResult(LevelEndResult::Win);
}
} // namespace Core::GameLoop
