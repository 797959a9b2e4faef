/*
 * Loads a scene on enter and unloads it on exit, with the stored payload marking that this state
 * asked for the load. A scene found loaded leaves the payload empty.
 */
#include "Core/States/LoadSceneState.h"

#include "Hollin/SceneLoading/SceneLoaderExtensions.h"

namespace Core::States
{
namespace SceneLoaderExtensions = Hollin::SceneLoading::SceneLoaderExtensions;

LoadSceneState::LoadSceneState(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader))
{
}

Engine::Task<> LoadSceneState::EnterAsync(Hollin::SceneLoading::LoadScenePayload payload)
{
    if (SceneLoaderExtensions::IsLoaded(*_sceneLoader, payload.SceneName))
    {
        co_return;
    }
    // Stored before the wait, so an exit after a failed load still asks for the unload.
    _payload = payload;
    co_await SceneLoaderExtensions::LoadAsync(*_sceneLoader, payload);
}

Engine::Task<> LoadSceneState::ExitAsync()
{
    if (!_payload)
    {
        return Engine::CompletedTask();
    }
    return _sceneLoader->UnloadAsync(_payload->SceneName);
}
} // namespace Core::States
