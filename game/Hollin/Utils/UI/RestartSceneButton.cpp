/*
 * Starts reloading the active scene on a click, or does nothing when there is none.
 */
#include "Hollin/Utils/UI/RestartSceneButton.h"

#include "engine/Core/Scene.h"
#include "engine/Scenes/SceneManager.h"

namespace Hollin::Utils
{
void RestartSceneButton::OnClicked()
{
    // Construct must have run before, since the pointer is null until then.
    Engine::SceneManager& scenes = *_sceneManager;
    if (Engine::Scene* active = scenes.ActiveScene())
    {
        scenes.LoadAsync(active->BuildIndex(), Engine::LoadSceneMode::Single).Forget();
    }
}
} // namespace Hollin::Utils
