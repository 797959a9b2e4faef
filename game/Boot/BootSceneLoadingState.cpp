/*
 * Replaces the scenes loaded at start-up with the default loading screen, and does nothing if a
 * screen is already shown. The old scenes are unloaded only after the screen has been awaited, so
 * it is there to cover their removal.
 */
#include "Boot/BootSceneLoadingState.h"

#include <cstdint>
#include <vector>

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/Core/Scene.h"
#include "engine/Scenes/SceneManager.h"

namespace Boot
{
using Hollin::SceneLoading::LoadingScreenType;

BootSceneLoadingState::BootSceneLoadingState(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                                             std::shared_ptr<Engine::SceneManager> sceneManager)
    : _loadingScreen(std::move(loadingScreen)), _sceneManager(std::move(sceneManager))
{
}

Engine::Task<> BootSceneLoadingState::EnterAsync()
{
    if (_loadingScreen->IsAnyScreenShown())
    {
        co_return;
    }
    // Recorded before the screen loads, so the screen is never among them.
    auto& sceneManager = *_sceneManager;
    std::vector<uint64_t> startScenes;
    for (auto* scene : sceneManager.LoadedScenes())
    {
        startScenes.push_back(scene->Handle());
    }
    co_await _loadingScreen->ShowAsync(LoadingScreenType::Default, true);
    // Scenes may go away during the await, so each is looked up again by its handle instead of
    // through a kept pointer.
    for (auto handle : startScenes)
    {
        for (auto* scene : sceneManager.LoadedScenes())
        {
            if (scene->Handle() == handle)
            {
                // The unload is not awaited, and the loop ends here because the unload may change
                // the list being walked.
                sceneManager.UnloadAsync(*scene).Forget();
                break;
            }
        }
    }
}
} // namespace Boot
