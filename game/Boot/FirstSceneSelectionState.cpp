#include "Boot/FirstSceneSelectionState.h"

#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Ui/Menu/States/MainMenuRootState.h"

namespace Boot
{
FirstSceneSelectionState::FirstSceneSelectionState(
    Hollin::StateMachine::IStateMachine& stateMachine,
    std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialsService)
    : _stateMachine(stateMachine), _tutorialsService(std::move(tutorialsService))
{
}

Engine::Task<> FirstSceneSelectionState::EnterAsync()
{
    _tutorialsService->Init();
    if (!_tutorialsService->IsTutorialRunning())
    {
        // Not awaited: the menu loads while this enter, and the boot, completes.
        _stateMachine.Enter<Ui::Menu::MainMenuRootState>().Forget();
    }
    return Engine::CompletedTask();
}
} // namespace Boot
