#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"

namespace Ui::Menu
{
// The main menu: loads its scene, then takes the loading screen down.
class MainMenuRootState : public Hollin::StateMachine::IRootState<>
{
public:
    using Inject =
        Engine::DI::Ctor<Hollin::StateMachine::IStateMachine&, std::shared_ptr<Hollin::SceneLoading::LoadingScreen>>;

    // The pause between the menu's first frame and the hide of the loading screen.
    static constexpr int kHideDelayMilliseconds = 200;

    MainMenuRootState(Hollin::StateMachine::IStateMachine& stateMachine,
                      std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

    Engine::Task<> EnterAsync() override;

private:
    Hollin::StateMachine::IStateMachine& _stateMachine;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
};
} // namespace Ui::Menu
