#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Async/Task.h"
#include "engine/DI/Injectable.h"

namespace Ui::Buttons
{
// Goes back to the main menu: covers the view with the default loading screen, then enters the menu.
class ButtonExitToMenu : public Engine::DI::Injectable<ButtonExitToMenu, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

protected:
    // Not awaited by the click: a failure reaches the log and leaves the view as it is.
    void OnClicked() override;

private:
    static Engine::Task<> ExitToMenu(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                                     std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

    std::shared_ptr<Hollin::StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
};
} // namespace Ui::Buttons
