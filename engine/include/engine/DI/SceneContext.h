#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/DI/IInstaller.h"
#include "engine/Events/Event.h"

namespace Engine
{
class Scene;
}

namespace Engine::DI
{
class Container;
class MonoInstaller;

// When a scene context runs.
enum class ContextRunMode
{
    // At load, before any of the scene's objects takes a creation hook.
    AtLoad,
    // When Run() is called; the scene's objects wake at load and are injected after the install.
    OnDemand,
};

// The container of one scene with its installers. Running it makes the container (parent: the context of the
// parent scene, else the project container), raises PreInstall, runs the installers, raises PostInstall, creates
// the NonLazy bindings and injects every injectable component of the scene, inactive ones included. The container
// is disposed when the context's object is destroyed (with its scene).
class SceneContext : public Component
{
public:
    SceneContext() = default;
    ~SceneContext() override;

    [[nodiscard]] ContextRunMode RunMode() const { return _runMode; }
    void SetRunMode(ContextRunMode mode) { _runMode = mode; }
    // The scene whose context is this one's parent; empty for the project container.
    void SetParentSceneName(std::string sceneName) { _parentSceneName = std::move(sceneName); }
    [[nodiscard]] const std::string& ParentSceneName() const { return _parentSceneName; }

    // Installers run in the order added; installer components are held weakly and skipped once destroyed.
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    void AddInstaller(MonoInstaller& installer);

    // Installs and injects the scene; a second run logs an error and does nothing.
    void Run();
    [[nodiscard]] bool HasInstalled() const { return _installed; }
    // The scene's container; nullptr before Run.
    [[nodiscard]] const std::shared_ptr<Container>& GetContainer() const { return _container; }

    Event<> PreInstall;
    Event<> PostInstall;

    // The contexts on active objects of the loaded scenes, in scene load order, then hierarchy order.
    [[nodiscard]] static std::vector<SceneContext*> FindAll();
    // The first of FindAll whose object lies in the named scene, or nullptr.
    [[nodiscard]] static SceneContext* FindInScene(const std::string& sceneName);
    // The first context of a scene, active or not, or nullptr.
    [[nodiscard]] static SceneContext* FindInScene(const Scene& scene);
    // Runs every AtLoad context of a freshly built scene (the scene manager calls it before the scene wakes).
    static void RunAtLoadContexts(Scene& scene);

protected:
    void OnDestroy() override;

private:
    struct InstallerEntry
    {
        std::shared_ptr<IInstaller> Plain;
        Ref<MonoInstaller> Component;
    };

    void DisposeContainer();

    ContextRunMode _runMode = ContextRunMode::OnDemand;
    std::string _parentSceneName;
    std::vector<InstallerEntry> _installers;
    std::shared_ptr<Container> _container;
    bool _installed = false;
    bool _running = false;
};
} // namespace Engine::DI
