/*
 * Enters the scene loading state, waits kHideDelayMilliseconds and then hides the loading screen,
 * each step awaited before the next.
 */
#include "Ui/Menu/States/MainMenuRootState.h"

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Ui/Menu/States/MenuScenesLoadingState.h"
#include "engine/Async/Awaiters.h"

namespace Ui::Menu
{
MainMenuRootState::MainMenuRootState(Hollin::StateMachine::IStateMachine& stateMachine,
                                     std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
    : _stateMachine(stateMachine), _loadingScreen(std::move(loadingScreen))
{
}

Engine::Task<> MainMenuRootState::EnterAsync()
{
    co_await _stateMachine.Enter<MenuScenesLoadingState>();
    co_await Engine::Delay(kHideDelayMilliseconds);
    // Comes last, so the screen is still up while the scene loads and during the pause.
    co_await _loadingScreen->HideExistingAsync();
}
} // namespace Ui::Menu
