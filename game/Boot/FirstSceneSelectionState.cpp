#include "Boot/FirstSceneSelectionState.h"

#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialInfo.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Ui/Menu/States/MainMenuRootState.h"

namespace Boot
{
FirstSceneSelectionState::FirstSceneSelectionState(
    Hollin::StateMachine::IStateMachine& stateMachine,
    std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialsService,
    std::shared_ptr<Tutorials::Service::ITutorialEvents> tutorialEvents)
    : _stateMachine(stateMachine), _tutorialsService(std::move(tutorialsService)),
      _tutorialEvents(std::move(tutorialEvents))
{
}

Engine::Task<> FirstSceneSelectionState::EnterAsync()
{
    _tutorialsService->Init();
    if (!_tutorialsService->IsTutorialRunning())
    {
        // Not awaited: the menu loads while this enter, and the boot, completes.
        _stateMachine.Enter<Ui::Menu::MainMenuRootState>().Forget();
        return Engine::CompletedTask();
    }
    // A tutorial that ends before it has taken the player anywhere (its overlay or its level failed to come up)
    // must not leave the player under the start-up loading screen: the menu comes instead.
    auto subscription = std::make_shared<Engine::EventToken>();
    auto* stateMachine = &_stateMachine;
    std::weak_ptr<Tutorials::Service::ITutorialEvents> events = _tutorialEvents;
    *subscription = _tutorialEvents->TutorialCompleted().Add(
        [stateMachine, subscription, events](const Tutorials::Service::ITutorialInfo&)
        {
            if (auto live = events.lock())
            {
                live->TutorialCompleted().Remove(*subscription);
            }
            if (std::dynamic_pointer_cast<FirstSceneSelectionState>(stateMachine->CurrentState()))
            {
                stateMachine->Enter<Ui::Menu::MainMenuRootState>().Forget();
            }
        });
    return Engine::CompletedTask();
}
} // namespace Boot
