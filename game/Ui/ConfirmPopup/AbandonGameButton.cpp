#include "Ui/ConfirmPopup/AbandonGameButton.h"

#include "Hollin/SceneLoading/LoadingScreenType.h"
#include "Ui/Menu/States/MainMenuRootState.h"

namespace Ui::ConfirmPopup
{
void AbandonGameButton::Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager,
                                  std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine,
                                  std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                                  std::shared_ptr<Core::GameLoop::GameplayStatePublisher> gameplayStatePublisher)
{
    _popUpManager = popUpManager.get();
    _stateMachine = std::move(stateMachine);
    _loadingScreen = std::move(loadingScreen);
    _gameplayStatePublisher = std::move(gameplayStatePublisher);
}

void AbandonGameButton::OnClicked()
{
    ConfirmPopupPayload payload(
        "Exit", "If you leave you will lose\nall of your current progress!", "Leave", "Go back",
        [this] { LeaveLevel().Forget(); }, [this] { Returned.Raise(); });
    _popUpManager->ShowPopup(_confirmPopup, std::move(payload));
    MainMenuClicked.Raise();
}

Engine::Task<> AbandonGameButton::LeaveLevel()
{
    Abandoned.Raise();
    co_await _loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
    _gameplayStatePublisher->PublishResult(Core::GameLoop::LevelEndResult::Abandon);
    co_await _stateMachine->Enter<Ui::Menu::MainMenuRootState>();
}
} // namespace Ui::ConfirmPopup
