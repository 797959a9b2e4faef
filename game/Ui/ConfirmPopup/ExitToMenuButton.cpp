/*
 * Shows the loading screen first and enters the main menu state once that wait is over.
 */
#include "Ui/ConfirmPopup/ExitToMenuButton.h"

#include "Hollin/SceneLoading/LoadingScreenType.h"
#include "Ui/Menu/States/MainMenuRootState.h"

namespace Ui::ConfirmPopup
{
Engine::Task<> ExitToMenuButton::ExitToMenu()
{
    co_await _loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
    co_await _stateMachine->Enter<Ui::Menu::MainMenuRootState>();
}
} // namespace Ui::ConfirmPopup
