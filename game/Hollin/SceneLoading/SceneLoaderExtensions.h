#pragma once

#include <algorithm>
#include <string>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/SceneLoading/LoadScenePayload.h"

namespace Hollin::SceneLoading::SceneLoaderExtensions
{
inline Engine::Task<> LoadAsync(ISceneLoader& loader, const LoadScenePayload& payload)
{
    return loader.LoadAsync(payload.SceneName, payload.LoadMode, payload.SetActive);
}

// Loaded through the loader; a scene whose unload through it has started already reads as not loaded.
[[nodiscard]] inline bool IsLoaded(const ISceneLoader& loader, const std::string& sceneName)
{
    const auto& scenes = loader.LoadedScenes();
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const Engine::Scene* scene) { return scene != nullptr && scene->Name() == sceneName; });
}
} // namespace Hollin::SceneLoading::SceneLoaderExtensions
