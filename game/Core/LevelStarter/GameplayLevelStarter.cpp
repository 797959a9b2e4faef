/*
 * Turns a request to play a level into one start sequence that can be canceled and does not
 * overlap another. Both entry points lead to the same coroutine, which lets the handlers of
 * BeforeStartingLevel cancel through a shared payload, shows the loading screen if wanted, records
 * the attempt and enters the gameplay root state with the level. The flag _isStarting spans those
 * waits.
 */
#include "Core/LevelStarter/GameplayLevelStarter.h"

#include "Core/States/GameplayPayload.h"
#include "Core/States/GameplayRootState.h"
#include "Hollin/SceneLoading/LoadingScreenType.h"
#include "engine/Log/Log.h"

namespace Core::LevelStarter
{
GameplayLevelStarter::GameplayLevelStarter(std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                                           std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                                           std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
    : _levelsProgress(std::move(levelsProgress)), _loadingScreen(std::move(loadingScreen)),
      _stateMachine(std::move(stateMachine)),
      _beforeLevelStartPayload(std::make_shared<BeforeLevelStartPayload>(_levelsProgress->GetSelectedLevelConfig()))
{
}

void GameplayLevelStarter::StartSelectedLevel(bool showLoading)
{
    StartLevel(_levelsProgress->GetSelectedLevelConfig(), showLoading);
}

void GameplayLevelStarter::StartLevel(std::shared_ptr<const Meta::ILevelConfig> levelConfig, bool showLoading)
{
    // The coroutine takes the level by value, so its frame keeps the config alive after this call
    // has returned at the first wait.
    RunStart(std::move(levelConfig), showLoading).Forget();
}

bool GameplayLevelStarter::CheckLevelForCancellation(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    auto payload = std::make_shared<BeforeLevelStartPayload>(levelConfig);
    _beforeLevelStartPayload = payload;
    BeforeStartingLevel.Raise();
    // Read from the local pointer, because a handler that starts another level during Raise
    // replaces the member with that level's payload.
    return payload->IsCanceled();
}

Engine::Task<> GameplayLevelStarter::RunStart(std::shared_ptr<const Meta::ILevelConfig> levelConfig, bool showLoading)
{
    if (CheckLevelForCancellation(levelConfig))
    {
        co_return;
    }
    // Checked after the cancellation, so a listener that cancels this start and starts its own is not refused.
    if (_isStarting)
    {
        Engine::Log::Warning("A level start is already under way; this one is ignored");
        co_return;
    }
    _isStarting = true;
    // Clears the flag on each way out of the coroutine, also when an awaited task throws; a flag
    // left set would block later starts.
    struct StartingGuard
    {
        bool& Flag;
        ~StartingGuard() { Flag = false; }
    } guard{_isStarting};

    if (showLoading && !_loadingScreen->IsAnyScreenShown())
    {
        auto show = _loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
        co_await show;
    }
    // Reached only by a start that goes ahead, so canceled and ignored ones register no attempt.
    _levelsProgress->RegisterLevelAttempt(*levelConfig);
    auto enter = _stateMachine->Enter<States::GameplayRootState>(States::GameplayPayload(levelConfig));
    co_await enter;
}
} // namespace Core::LevelStarter
