/*
 * Delivers level start, stage start and level end to their listeners, one list per kind. Each
 * Publish method takes a fresh, ordered snapshot from CollectListeners, then checks every listener
 * again just before calling it, since an earlier one may have destroyed it. The snapshot holds
 * shared pointers, so the check itself can still read a destroyed component. PublishState also
 * updates the stage and stage number that IGameplayStageInfo reports.
 */
#include "Core/GameLoop/GameplayStatePublisher.h"

namespace Core::GameLoop
{
namespace
{
// A destroyed component may still sit in a collected list when an earlier listener destroyed it immediately.
template <class T> bool IsGone(const T& listener)
{
    // Listeners that are not engine objects fail the cast and count as present; their shared
    // pointer alone keeps them valid.
    const auto* object = dynamic_cast<const Engine::Object*>(&listener);
    return object != nullptr && !object->IsAlive();
}
} // namespace

GameplayStatePublisher::GameplayStatePublisher(std::vector<std::shared_ptr<ILevelStartListener>> startListeners,
                                               std::vector<std::shared_ptr<ILevelEndListener>> endListeners,
                                               std::vector<std::shared_ptr<IStageStartListener>> stageListeners)
    : _startListeners(std::move(startListeners)), _endListeners(std::move(endListeners)),
      _stageListeners(std::move(stageListeners))
{
}

void GameplayStatePublisher::PublishStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    // The list is built once, before the first call, so a listener registered by a callback is
    // first heard in a later publication.
    for (const auto& listener : CollectListeners(_startListeners))
    {
        if (!IsGone(*listener))
        {
            listener->OnGameStart(levelConfig);
        }
    }
}

void GameplayStatePublisher::PublishState(GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave)
{
    // Both fields change before the loop, so listeners that query the stage info see the new
    // stage. The first Prepare is number 1, its Action 2, the second wave's Prepare 3.
    ++_stageNumber;
    _currentStage = stage;
    for (const auto& listener : CollectListeners(_stageListeners))
    {
        if (!IsGone(*listener))
        {
            listener->OnStageStart(stage, wave);
        }
    }
}

void GameplayStatePublisher::PublishResult(LevelEndResult result)
{
    for (const auto& listener : CollectListeners(_endListeners))
    {
        if (!IsGone(*listener))
        {
            listener->OnGameOver(result);
        }
    }
}

// Shares ownership of the listener for the publisher's lifetime. Null or repeated entries are
// accepted here and dropped when a publication collects its listeners.
void GameplayStatePublisher::Register(std::shared_ptr<ILevelStartListener> listener)
{
    _startListeners.push_back(std::move(listener));
}

void GameplayStatePublisher::Register(std::shared_ptr<ILevelEndListener> listener)
{
    _endListeners.push_back(std::move(listener));
}

void GameplayStatePublisher::Register(std::shared_ptr<IStageStartListener> listener)
{
    _stageListeners.push_back(std::move(listener));
}
} // namespace Core::GameLoop
