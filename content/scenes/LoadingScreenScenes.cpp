#include "scenes/LoadingScreenScenes.h"

#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Content
{
namespace
{
void BuildLoadingScreen(Engine::Scene& scene, const char* showClip, const char* hideClip, float length)
{
    auto& root = Engine::GameObject::Create("Loading Screen", scene);
    auto& view = root.AddComponent<Hollin::SceneLoading::LoadingScreenView>();
    view.SetClips({showClip, length}, {hideClip, length});
}
} // namespace

void RegisterLoadingScreenScenes(Engine::SceneRegistry& scenes)
{
    scenes.Register("LoadingScreen Default",
                    [](Engine::Scene& scene) { BuildLoadingScreen(scene, "Fade In", "Fade Out", 0.35f); });
    scenes.Register("LoadingScreen Doors",
                    [](Engine::Scene& scene) { BuildLoadingScreen(scene, "Doors Close", "Doors Open", 0.6f); });
}
} // namespace Content
