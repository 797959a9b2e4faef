/*
 * Opens the menu behind the loading screen: it enters the scene loading state, waits a short
 * delay, then hides the screen. Each step is awaited in turn, so the loading screen is not told to
 * hide before the nested state has been entered.
 */
#include "Ui/MainMenu/MainMenuRootState.h"

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Ui/MainMenu/MenuScenesLoadingState.h"
#include "engine/Async/Awaiters.h"

namespace Ui::MainMenu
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
    co_await _loadingScreen->HideExistingAsync();
}
} // namespace Ui::MainMenu
