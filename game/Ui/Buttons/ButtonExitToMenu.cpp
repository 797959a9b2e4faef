/*
 * Runs the way back to the menu as a detached coroutine, started by a click.
 */
#include "Ui/Buttons/ButtonExitToMenu.h"

#include "Ui/Menu/States/MainMenuRootState.h"

namespace Ui::Buttons
{
void ButtonExitToMenu::Construct(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                                 std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
{
    _stateMachine = std::move(stateMachine);
    _loadingScreen = std::move(loadingScreen);
}

void ButtonExitToMenu::OnClicked()
{
    ExitToMenu(_stateMachine, _loadingScreen).Forget();
}

// Static, with both pointers taken by value, so the coroutine owns what it needs and keeps working
// if the button is destroyed while the loading screen appears.
Engine::Task<> ButtonExitToMenu::ExitToMenu(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                                            std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
{
    co_await loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
    // Not awaited: entering the menu unloads this button's scene.
    stateMachine->Enter<Menu::MainMenuRootState>().Forget();
}
} // namespace Ui::Buttons
