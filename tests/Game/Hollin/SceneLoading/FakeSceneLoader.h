/*
 * Replaces the real scene loader with one whose scenes are put together by functions from
 * Builders, while still creating and destroying real runtime scenes. Each request is written to
 * Calls, waits one frame, then changes the runtime and raises the matching event. A name without a
 * builder, or an unload that finds no scene, ends in an exception.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"

namespace Testing
{
// Scenes built by registered builders; loads and unloads complete on the next frame.
class FakeSceneLoader : public Hollin::SceneLoading::ISceneLoader
{
public:
    std::map<std::string, std::function<void(Engine::Scene&)>> Builders;
    std::vector<std::string> Calls;

    [[nodiscard]] Engine::EventView<Engine::Scene&> Loaded() override { return _loaded; }
    [[nodiscard]] Engine::EventView<Engine::Scene&> Unloaded() override { return _unloaded; }
    [[nodiscard]] const std::vector<Engine::Scene*>& LoadedScenes() const override { return _scenes; }
    // Reports a scene the test built itself as loaded.
    void RaiseLoaded(Engine::Scene& scene) { _loaded.Raise(scene); }

    Engine::Task<> LoadAsync(std::string sceneName, Hollin::SceneLoading::LoadSceneMode /*mode*/,
                             bool setActive) override
    {
        // Logged before the lookup, so a load that fails for lack of a builder shows up in Calls
        // too.
        Calls.push_back("load " + sceneName);
        auto builder = Builders.find(sceneName);
        if (builder == Builders.end())
        {
            throw std::runtime_error("Scene " + sceneName + " is not in the build");
        }
        // The iterator found above is used after this wait, so the builder's entry must not be
        // erased while a load is pending.
        co_await Engine::NextFrame();
        auto& runtime = Engine::Runtime::Instance();
        auto& scene = runtime.CreateScene(sceneName, 1, false);
        // The builder fills the scene before it goes live, and Loaded is raised last, so listeners
        // find a scene that is built, listed and, if asked for, active.
        builder->second(scene);
        runtime.SetSceneLive(scene);
        _scenes.push_back(&scene);
        if (setActive)
        {
            runtime.SetActiveScene(&scene);
        }
        _loaded.Raise(scene);
    }

    Engine::Task<> UnloadAsync(std::string sceneName) override
    {
        Calls.push_back("unload " + sceneName);
        // Leaves the list before the wait, so the scene is unlisted for a frame while it still
        // exists in the runtime.
        std::erase_if(_scenes, [&](Engine::Scene* s) { return s->Name() == sceneName; });
        co_await Engine::NextFrame();
        auto& runtime = Engine::Runtime::Instance();
        // Looked up after the wait, so a scene destroyed during that frame makes the unload fail.
        auto* scene = runtime.FindScene(sceneName);
        if (scene == nullptr)
        {
            throw std::runtime_error("Scene " + sceneName + " is not loaded");
        }
        // Raised before the destruction, so listeners still receive an existing scene.
        _unloaded.Raise(*scene);
        runtime.DestroyScene(*scene);
    }

private:
    Engine::Event<Engine::Scene&> _loaded;
    Engine::Event<Engine::Scene&> _unloaded;
    std::vector<Engine::Scene*> _scenes;
};
} // namespace Testing
