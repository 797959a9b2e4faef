#pragma once

#include <memory>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Ui::Menu
{
// Loads the menu scene and makes it active; its exit unloads it.
class MenuScenesLoadingState : public Hollin::StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::SceneLoading::ISceneLoader>>;

    explicit MenuScenesLoadingState(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader);

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override;

private:
    std::shared_ptr<Hollin::SceneLoading::ISceneLoader> _sceneLoader;
};
} // namespace Ui::Menu
