/*
 * Keeps a registry of scene builders and loads and unloads scenes as tasks that do their work a
 * frame after the call. A load looks up the builder, fills a sleeping scene, runs its contexts,
 * makes it live and then raises Loaded. An unload marks the scene first and destroys it later.
 * Builders, hooks and subscribers can unload scenes themselves, so scenes are followed by handle
 * and looked up again after such calls.
 */
#include "engine/Scenes/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/SceneError.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine
{
SceneRegistry& SceneRegistry::Global()
{
    static SceneRegistry registry;
    return registry;
}

int SceneRegistry::Register(std::string name, Builder builder)
{
    for (auto& entry : _entries)
    {
        if (entry.Name == name)
        {
            // Registering a name again replaces its builder and keeps its index, so build indices
            // already in use stay valid.
            entry.Build = std::move(builder);
            return entry.BuildIndex;
        }
    }
    const int index = static_cast<int>(_entries.size());
    _entries.push_back({std::move(name), index, std::move(builder)});
    return index;
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) const
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Name == name; });
    // Points into _entries, so it should not be held across a call to Register.
    return it == _entries.end() ? nullptr : &*it;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) const
{
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.BuildIndex == buildIndex; });
    return it == _entries.end() ? nullptr : &*it;
}

SceneManager::SceneManager(Runtime& runtime, const SceneRegistry& registry) : _runtime(runtime), _registry(registry) {}

SceneManager& SceneManager::Current()
{
    return *CurrentShared();
}

std::shared_ptr<SceneManager> SceneManager::CurrentShared()
{
    Scene& persistent = Runtime::Instance().PersistentScene();
    // The manager is attached to the persistent scene, so it belongs to that runtime and is
    // created on first use.
    auto manager = persistent.GetAttachment<SceneManager>();
    if (!manager)
    {
        manager = std::make_shared<SceneManager>(Runtime::Instance(), SceneRegistry::Global());
        persistent.SetAttachment<SceneManager>(manager);
    }
    return manager;
}

Task<Scene*> SceneManager::LoadAsync(std::string name, LoadSceneMode mode)
{
    const auto* entry = _registry.Find(name);
    if (!entry)
    {
        // An unknown scene gives a failed task instead of throwing here, so the caller meets the
        // error where it awaits.
        return Task<Scene*>::FromException(std::make_exception_ptr(
            SceneError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build.", name))));
    }
    return RunLoad(entry->Name, entry->BuildIndex, mode);
}

Task<Scene*> SceneManager::LoadAsync(int buildIndex, LoadSceneMode mode)
{
    const auto* entry = _registry.Find(buildIndex);
    if (!entry)
    {
        return Task<Scene*>::FromException(std::make_exception_ptr(SceneError(
            fmt::format("Scene with build index {} couldn't be loaded because it is not in the build.", buildIndex))));
    }
    return RunLoad(entry->Name, entry->BuildIndex, mode);
}

Task<Scene*> SceneManager::RunLoad(std::string name, int buildIndex, LoadSceneMode mode)
{
    co_await NextFrame();
    // Looked up again, because the registry may have changed during the wait.
    const auto* entry = _registry.Find(name);
    if (!entry)
    {
        throw SceneError(fmt::format("Scene '{}' left the build while it loaded.", name));
    }
    if (mode == LoadSceneMode::Single)
    {
        // The old scenes go before the new one is built, so a builder that throws does not bring
        // them back.
        for (Scene* loaded : _runtime.Scenes())
        {
            DestroyLoaded(*loaded);
        }
    }
    // Built asleep: the run-at-load contexts inject before any creation hook.
    Scene& scene = _runtime.CreateScene(name, buildIndex, false);
    // Taken now, because the reference is no longer valid if something below destroys the scene.
    const uint64_t handle = scene.Handle();
    try
    {
        if (entry->Build)
        {
            entry->Build(scene);
        }
        DI::SceneContext::RunAtLoadContexts(scene);
    }
    catch (...)
    {
        // The builder may have destroyed the scene before it threw, so it is destroyed only if it
        // is still there.
        if (Scene* built = FindByHandle(handle))
        {
            _runtime.DestroyScene(*built);
        }
        throw;
    }
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !_runtime.ActiveScene())
    {
        _runtime.SetActiveScene(&scene);
    }
    // Comes after the scene is made active, so code that runs as it wakes already finds it as the
    // active one.
    _runtime.SetSceneLive(scene);
    Scene* live = FindByHandle(handle);
    if (!live)
    {
        throw SceneError(fmt::format("Scene '{}' was unloaded while it loaded.", name));
    }
    Loaded.Raise(*live, mode);
    // A subscriber to Loaded may have unloaded the scene, in which case the result is null.
    co_return FindByHandle(handle);
}

Task<void> SceneManager::UnloadAsync(const std::string& name)
{
    for (Scene* scene : _runtime.Scenes())
    {
        // Scenes already being unloaded are passed over, so with two scenes of one name a second
        // call takes the other.
        if (scene->Name() == name && !IsUnloading(*scene))
        {
            return UnloadAsync(*scene);
        }
    }
    return Task<void>::FromException(
        std::make_exception_ptr(SceneError(fmt::format("Scene '{}' is not loaded and cannot be unloaded.", name))));
}

Task<void> SceneManager::UnloadAsync(Scene& scene)
{
    // The persistent scene can't be unloaded, and a second request for the same scene fails.
    if (!_runtime.OwnsScene(&scene) || IsUnloading(scene) || &scene == &_runtime.PersistentScene())
    {
        return Task<void>::FromException(std::make_exception_ptr(
            SceneError(fmt::format("Scene '{}' is not loaded and cannot be unloaded.", scene.Name()))));
    }
    // Marked before the wait for the next frame, so IsUnloading is true as soon as the call
    // returns.
    _unloading.push_back(scene.Handle());
    return RunUnload(scene.Handle());
}

Task<void> SceneManager::RunUnload(uint64_t handle)
{
    co_await NextFrame();
    // The mark is removed even when the scene has gone in the meantime.
    std::erase(_unloading, handle);
    Scene* scene = FindByHandle(handle);
    if (!scene)
    {
        // Already gone with a single load that ran meanwhile.
        co_return;
    }
    DestroyLoaded(*scene);
}

void SceneManager::DestroyLoaded(Scene& scene)
{
    const uint64_t handle = scene.Handle();
    // A single load can destroy a scene whose unload is still waiting, so the mark is cleared here
    // too.
    std::erase(_unloading, handle);
    // DestroyScene drops the scene; subscribers get a stand-in with its name, index and handle.
    Scene gone(scene.Name(), scene.BuildIndex(), handle);
    _runtime.DestroyScene(scene);
    // Raised after the scene is destroyed, so subscribers must not expect to find its objects.
    Unloaded.Raise(gone);
}

Scene* SceneManager::ActiveScene() const
{
    return _runtime.ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene)
{
    if (!_runtime.OwnsScene(&scene))
    {
        throw SceneError(fmt::format("Scene '{}' is not loaded and cannot be made active.", scene.Name()));
    }
    _runtime.SetActiveScene(&scene);
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    return _runtime.Scenes();
}

Scene* SceneManager::FindScene(const std::string& name) const
{
    return _runtime.FindScene(name);
}

Scene& SceneManager::PersistentScene() const
{
    return _runtime.PersistentScene();
}

bool SceneManager::IsUnloading(const Scene& scene) const
{
    // Compares handles, not addresses, since a new scene could be given the address of an old one.
    return std::find(_unloading.begin(), _unloading.end(), scene.Handle()) != _unloading.end();
}

// Gives null once the scene is gone, which is how the load and unload tasks notice it.
Scene* SceneManager::FindByHandle(uint64_t handle) const
{
    for (Scene* scene : _runtime.Scenes())
    {
        if (scene->Handle() == handle)
        {
            return scene;
        }
    }
    return nullptr;
}
} // namespace Engine
