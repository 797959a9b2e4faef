#pragma once

#include <string>
#include <vector>

#include "Hollin/SceneLoading/LoadSceneMode.h"
#include "engine/Async/Task.h"
#include "engine/Core/Scene.h"
#include "engine/Events/EventView.h"

namespace Hollin::SceneLoading
{
// Loads and unloads scenes as tasks, keeps the scenes loaded through it, and forwards the engine's loaded and
// unloaded notifications for every scene.
class ISceneLoader
{
public:
    virtual ~ISceneLoader() = default;
    [[nodiscard]] virtual Engine::EventView<Engine::Scene&> Loaded() = 0;
    [[nodiscard]] virtual Engine::EventView<Engine::Scene&> Unloaded() = 0;
    // Loaded through this loader and not unloaded through it since, in load order.
    [[nodiscard]] virtual const std::vector<Engine::Scene*>& LoadedScenes() const = 0;
    virtual Engine::Task<> LoadAsync(std::string sceneName, LoadSceneMode mode, bool setActive) = 0;
    virtual Engine::Task<> UnloadAsync(std::string sceneName) = 0;
};
} // namespace Hollin::SceneLoading
