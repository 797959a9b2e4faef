/*
 * Declares a button that leaves for the main menu on click without asking, using an injected state
 * machine and loading screen. Both must be injected before the first click, because ExitToMenu
 * uses them unchecked.
 */
#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Async/Task.h"
#include "engine/DI/Injectable.h"

namespace Ui::ConfirmPopup
{
// Back to the menu behind the loading screen, without giving the level a result.
class ExitToMenuButton : public Engine::DI::Injectable<ExitToMenuButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
    {
        _stateMachine = std::move(stateMachine);
        _loadingScreen = std::move(loadingScreen);
    }

protected:
    // The click handler returns without waiting for the task to finish.
    void OnClicked() override { ExitToMenu().Forget(); }

private:
    Engine::Task<> ExitToMenu();

    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
};
} // namespace Ui::ConfirmPopup
