#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Async/Task.h"
#include "engine/Events/Event.h"
#include "engine/Scenes/LoadSceneMode.h"

namespace Engine
{
class Runtime;
class Scene;
class SceneRegistry;

// Loads and unloads the registered scenes of one runtime. A load completes in the continuation phase of a later
// frame: the scene is built with its objects asleep, its run-at-load contexts install and inject, then its objects
// wake (creation and enable hooks), and Loaded is raised before the task completes. An unload completes on a later
// frame too: the objects get their disable and destroy hooks (the scene's container is disposed), then Unloaded is
// raised. Loaded and Unloaded are raised for every scene, whoever asked.
class SceneManager
{
public:
    SceneManager(Runtime& runtime, const SceneRegistry& registry);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager of the running runtime over the global registry, made on first use; it lives with the runtime.
    [[nodiscard]] static SceneManager& Current();
    // The same manager as a shared handle (for holders that must notice the runtime has gone).
    [[nodiscard]] static std::shared_ptr<SceneManager> CurrentShared();

    // Fails (SceneError) at once for a name not in the registry.
    Task<Scene*> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    Task<Scene*> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads the first loaded scene of that name; fails (SceneError) when none is loaded or it is already unloading.
    Task<void> UnloadAsync(const std::string& name);
    Task<void> UnloadAsync(Scene& scene);

    [[nodiscard]] Scene* ActiveScene() const;
    void SetActiveScene(Scene& scene);
    // The loaded scenes in load order (the persistent scene is not among them).
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    // The first loaded scene of that name, or nullptr.
    [[nodiscard]] Scene* FindScene(const std::string& name) const;
    // The scene whose objects outlive every load and unload.
    [[nodiscard]] Scene& PersistentScene() const;
    [[nodiscard]] bool IsUnloading(const Scene& scene) const;

    Event<Scene&, LoadSceneMode> Loaded;
    Event<Scene&> Unloaded;

private:
    Task<Scene*> RunLoad(std::string name, int buildIndex, LoadSceneMode mode);
    Task<void> RunUnload(uint64_t handle);
    void DestroyLoaded(Scene& scene);
    [[nodiscard]] Scene* FindByHandle(uint64_t handle) const;

    Runtime& _runtime;
    const SceneRegistry& _registry;
    std::vector<uint64_t> _unloading;
};
} // namespace Engine
