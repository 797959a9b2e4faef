#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Boot
{
// Puts the default loading screen up over the start scenes, then unloads those scenes behind it.
class BootSceneLoadingState : public Hollin::StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::SceneLoading::LoadingScreen>>;

    explicit BootSceneLoadingState(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override { return Engine::CompletedTask(); }

private:
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
};
} // namespace Boot
