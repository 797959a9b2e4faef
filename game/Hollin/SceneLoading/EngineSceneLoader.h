#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/SceneLoading/ISceneLoader.h"

namespace Engine
{
class SceneManager;
}

namespace Hollin::SceneLoading
{
// The scene loader over the engine's scene manager.
class EngineSceneLoader : public ISceneLoader
{
public:
    explicit EngineSceneLoader(const std::shared_ptr<Engine::SceneManager>& sceneManager);
    EngineSceneLoader(const EngineSceneLoader&) = delete;
    EngineSceneLoader& operator=(const EngineSceneLoader&) = delete;

    [[nodiscard]] Engine::EventView<Engine::Scene&> Loaded() override { return _loaded; }
    [[nodiscard]] Engine::EventView<Engine::Scene&> Unloaded() override { return _unloaded; }
    [[nodiscard]] const std::vector<Engine::Scene*>& LoadedScenes() const override { return _loadedScenes; }
    Engine::Task<> LoadAsync(std::string sceneName, LoadSceneMode mode, bool setActive) override;
    Engine::Task<> UnloadAsync(std::string sceneName) override;

private:
    void OnEngineUnloaded(Engine::Scene& scene);
    void Forget(size_t index);
    [[nodiscard]] Engine::SceneManager& Manager() const;

    // Weak: the manager goes with the runtime, which may end before the project container.
    std::weak_ptr<Engine::SceneManager> _sceneManager;
    Engine::Event<Engine::Scene&> _loaded;
    Engine::Event<Engine::Scene&> _unloaded;
    std::vector<Engine::Scene*> _loadedScenes;
    // The scene handles of _loadedScenes, entry for entry: the engine reports an unloaded scene by its handle.
    std::vector<uint64_t> _loadedHandles;
    Engine::Subscription _loadedSubscription;
    Engine::Subscription _unloadedSubscription;
};
} // namespace Hollin::SceneLoading
