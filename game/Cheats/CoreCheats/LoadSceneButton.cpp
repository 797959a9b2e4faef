/*
 * Starts loading the configured scene on a click, without waiting for the result.
 */
#include "Cheats/CoreCheats/LoadSceneButton.h"

#include "engine/Scenes/SceneManager.h"

namespace Cheats::CoreCheats
{
void LoadSceneButton::OnClicked()
{
    _sceneManager->LoadAsync(_targetScene, Engine::LoadSceneMode::Single).Forget();
}
} // namespace Cheats::CoreCheats
