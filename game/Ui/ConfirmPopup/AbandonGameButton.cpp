/*
 * Asks for confirmation when the in-level leave button is clicked and gives the level up if the
 * player accepts. The accept callback starts LeaveLevel as a task nobody waits for, and the reject
 * callback raises Returned. LeaveLevel raises Abandoned, shows the loading screen, publishes the
 * result and only then enters the menu state.
 */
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
    // Kept as a non-owning reference, while the other three services are held by shared ownership.
    _popUpManager = popUpManager.get();
    _stateMachine = std::move(stateMachine);
    _loadingScreen = std::move(loadingScreen);
    _gameplayStatePublisher = std::move(gameplayStatePublisher);
}

void AbandonGameButton::OnClicked()
{
    ConfirmPopupPayload payload(
        "Exit", "If you leave you will lose\nall of your current progress!", "Leave", "Go back",
        [self = Engine::Ref<AbandonGameButton>(this)]
        {
            // This runs when the popup is answered, well after OnClicked has returned, so the
            // button may be gone by then.
            if (self)
            {
                LeaveLevel(self).Forget();
            }
        },
        [self = Engine::Ref<AbandonGameButton>(this)]
        {
            if (auto* button = self.Get())
            {
                button->Returned.Raise();
            }
        });
    _popUpManager->ShowPopup(_confirmPopup, std::move(payload));
    // Raised as soon as the question is asked, whatever the answer turns out to be.
    MainMenuClicked.Raise();
}

Engine::Task<> AbandonGameButton::LeaveLevel(Engine::Ref<AbandonGameButton> self)
{
    // The button goes with the level's scenes while this runs: everything after the first await uses copies.
    auto loadingScreen = self->_loadingScreen;
    auto publisher = self->_gameplayStatePublisher;
    auto stateMachine = self->_stateMachine;
    self->Abandoned.Raise();
    co_await loadingScreen->ShowAsync(Hollin::SceneLoading::LoadingScreenType::Default, false);
    // Published behind the loading screen and before the menu state is entered.
    publisher->PublishResult(Core::GameLoop::LevelEndResult::Abandon);
    co_await stateMachine->Enter<Ui::Menu::MainMenuRootState>();
}
} // namespace Ui::ConfirmPopup
