/*
 * Swaps one level start for another, then waits for a loading screen before loading the tutorial
 * overlay. The returned task ends when the overlay is loaded.
 */
#include "Tutorials/Tutorial/Helpers/OverridedLevelLoader.h"

namespace Tutorials::Tutorial
{
OverridedLevelLoader::OverridedLevelLoader(std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter,
                                           std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen,
                                           std::shared_ptr<TutorialUiLoader> uiLoader)
    : _levelStarter(std::move(levelStarter)), _loadingScreen(std::move(loadingScreen)), _uiLoader(std::move(uiLoader))
{
}

Engine::Task<> OverridedLevelLoader::CancelCurrentAndLoadNew(std::shared_ptr<const Meta::ILevelConfig> levelConfig)
{
    // Fetched and cancelled before StartLevel, so the cancellation goes to the earlier start and
    // not to the new one.
    _levelStarter->GetBeforeLevelStartPayload()->Cancel();
    _levelStarter->StartLevel(std::move(levelConfig), true);
    if (!_loadingScreen->IsAnyScreenShown())
    {
        co_await _loadingScreen->WaitForLoadingScreenShown();
    }
    co_await _uiLoader->TryLoad();
}
} // namespace Tutorials::Tutorial
