/*
 * Awaits the load of the menu scene on entry and returns the unload task of the same scene on
 * exit.
 */
#include "Ui/Menu/States/MenuScenesLoadingState.h"

#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Async/Awaiters.h"

namespace Ui::Menu
{
using Hollin::SceneLoading::LoadSceneMode;
namespace SceneNames = Hollin::SceneLoading::SceneNames;

MenuScenesLoadingState::MenuScenesLoadingState(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader))
{
}

Engine::Task<> MenuScenesLoadingState::EnterAsync()
{
    co_await _sceneLoader->LoadAsync(SceneNames::MainMenu, LoadSceneMode::Additive, true);
    // The loaded scene gets a frame before the entry completes, so code awaiting this state
    // continues after it.
    co_await Engine::NextFrame();
}

Engine::Task<> MenuScenesLoadingState::ExitAsync()
{
    return _sceneLoader->UnloadAsync(SceneNames::MainMenu);
}
} // namespace Ui::Menu
