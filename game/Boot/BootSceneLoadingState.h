#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Engine
{
class SceneManager;
}

namespace Boot
{
// Puts the default loading screen up over the start scenes, then unloads those scenes behind it.
class BootSceneLoadingState : public Hollin::StateMachine::ISubState<>
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Hollin::SceneLoading::LoadingScreen>, std::shared_ptr<Engine::SceneManager>>;

    BootSceneLoadingState(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                          std::shared_ptr<Engine::SceneManager> sceneManager);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override { return Engine::CompletedTask(); }

private:
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Engine::SceneManager> _sceneManager;
};
} // namespace Boot
