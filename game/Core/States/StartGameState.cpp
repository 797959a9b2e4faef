/*
 * Asks the loading screen to hide, then hands the payload's level configuration to the gameplay
 * loop.
 */
#include "Core/States/StartGameState.h"

namespace Core::States
{
StartGameState::StartGameState(std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                               std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
    : _loopController(std::move(loopController)), _loadingScreen(std::move(loadingScreen))
{
}

Engine::Task<> StartGameState::EnterAsync(GameplayPayload payload)
{
    _loadingScreen->HideExistingAsync(nullptr, false).Forget();
    _loopController->StartGameplay(payload.LevelConfig);
    // Nothing is awaited above, so co_return is what makes the body a coroutine.
    co_return;
}
} // namespace Core::States
