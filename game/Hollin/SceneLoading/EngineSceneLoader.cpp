#include "Hollin/SceneLoading/EngineSceneLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Scenes/SceneManager.h"

namespace Hollin::SceneLoading
{
EngineSceneLoader::EngineSceneLoader(const std::shared_ptr<Engine::SceneManager>& sceneManager)
    : _sceneManager(sceneManager)
{
    _loadedSubscription = sceneManager->Loaded.Subscribe(
        [this](Engine::Scene& scene, Engine::LoadSceneMode /*mode*/)
        {
            if (_loaded.HasSubscribers())
            {
                _loaded.Raise(scene);
            }
        });
    _unloadedSubscription = sceneManager->Unloaded.Subscribe([this](Engine::Scene& scene) { OnEngineUnloaded(scene); });
}

Engine::SceneManager& EngineSceneLoader::Manager() const
{
    auto manager = _sceneManager.lock();
    if (!manager)
    {
        throw std::logic_error("The scene manager is gone");
    }
    return *manager;
}

Engine::Task<> EngineSceneLoader::LoadAsync(std::string sceneName, LoadSceneMode mode, bool setActive)
{
    // The scene the operation loaded, not a lookup by name that could find an older scene of that name.
    Engine::Scene* scene = co_await Manager().LoadAsync(sceneName, mode);
    _loadedScenes.push_back(scene);
    _loadedHandles.push_back(scene->Handle());
    if (setActive)
    {
        Manager().SetActiveScene(*scene);
    }
}

Engine::Task<> EngineSceneLoader::UnloadAsync(std::string sceneName)
{
    std::vector<Engine::Scene*> removed;
    for (size_t i = _loadedScenes.size(); i-- > 0;)
    {
        if (_loadedScenes[i]->Name() == sceneName)
        {
            removed.insert(removed.begin(), _loadedScenes[i]);
            Forget(i);
        }
    }
    try
    {
        co_await Manager().UnloadAsync(sceneName);
    }
    catch (...)
    {
        // The scene is still loaded: listing it again keeps the next load from making a duplicate unseen.
        const auto stillLoaded = Manager().LoadedScenes();
        for (auto* scene : removed)
        {
            if (std::find(stillLoaded.begin(), stillLoaded.end(), scene) != stillLoaded.end())
            {
                _loadedScenes.push_back(scene);
                _loadedHandles.push_back(scene->Handle());
            }
        }
        throw;
    }
}

void EngineSceneLoader::Forget(size_t index)
{
    _loadedScenes.erase(_loadedScenes.begin() + static_cast<std::ptrdiff_t>(index));
    _loadedHandles.erase(_loadedHandles.begin() + static_cast<std::ptrdiff_t>(index));
}

void EngineSceneLoader::OnEngineUnloaded(Engine::Scene& scene)
{
    // A scene gone by other means (a single load, a direct unload) must not stay listed as a dangling entry. The
    // scene handed over is a stand-in with the gone scene's handle, so the entry is found by handle.
    for (size_t i = _loadedHandles.size(); i-- > 0;)
    {
        if (_loadedHandles[i] == scene.Handle())
        {
            Forget(i);
        }
    }
    if (_unloaded.HasSubscribers())
    {
        _unloaded.Raise(scene);
    }
}
} // namespace Hollin::SceneLoading
