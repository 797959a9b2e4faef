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
    _loadedToken = sceneManager->Loaded.Add(
        [this](Engine::Scene& scene, Engine::LoadSceneMode /*mode*/)
        {
            if (_loaded.HasSubscribers())
            {
                _loaded.Raise(scene);
            }
        });
    _unloadedToken = sceneManager->Unloaded.Add([this](Engine::Scene& scene) { OnEngineUnloaded(scene); });
}

EngineSceneLoader::~EngineSceneLoader()
{
    if (auto manager = _sceneManager.lock())
    {
        manager->Loaded.Remove(_loadedToken);
        manager->Unloaded.Remove(_unloadedToken);
    }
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
    if (setActive)
    {
        Manager().SetActiveScene(*scene);
    }
}

Engine::Task<> EngineSceneLoader::UnloadAsync(std::string sceneName)
{
    std::vector<Engine::Scene*> removed;
    std::erase_if(_loadedScenes,
                  [&](Engine::Scene* scene)
                  {
                      if (scene->Name() != sceneName)
                      {
                          return false;
                      }
                      removed.push_back(scene);
                      return true;
                  });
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
            }
        }
        throw;
    }
}

void EngineSceneLoader::OnEngineUnloaded(Engine::Scene& scene)
{
    // A scene gone by other means (a single load, a direct unload) must not stay listed as a dangling entry.
    std::erase(_loadedScenes, &scene);
    if (_unloaded.HasSubscribers())
    {
        _unloaded.Raise(scene);
    }
}
} // namespace Hollin::SceneLoading
