#pragma once

#include <string>
#include <utility>

#include "Hollin/SceneLoading/LoadSceneMode.h"

namespace Hollin::SceneLoading
{
// The scene name, load mode and active-scene flag of one scene load.
struct LoadScenePayload
{
    LoadScenePayload(std::string sceneName, LoadSceneMode mode, bool setActive)
        : SceneName(std::move(sceneName)), LoadMode(mode), SetActive(setActive)
    {
    }

    std::string SceneName;
    LoadSceneMode LoadMode;
    bool SetActive;
};
} // namespace Hollin::SceneLoading
