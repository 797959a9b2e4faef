/*
 * Builds the dependency container of a scene, lets the installers fill it and then injects every
 * root object. The parent container comes from another scene's context when a parent scene is
 * named, and from the project container otherwise. Run works once per context, and a named parent
 * must have finished its own run first. The container is disposed with the context.
 */
#include "engine/DI/SceneContext.h"

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/DI/MonoInstaller.h"
#include "engine/Log/Log.h"

namespace Engine::DI
{
SceneContext::~SceneContext()
{
    DisposeContainer();
}

// An entry holds either a shared plain installer or a reference to an installer component. Run
// calls them in the order they were added and skips a component whose reference yields null.
void SceneContext::AddInstaller(std::shared_ptr<IInstaller> installer)
{
    _installers.push_back({std::move(installer), nullptr});
}

void SceneContext::AddInstaller(MonoInstaller& installer)
{
    _installers.push_back({nullptr, Ref<MonoInstaller>(installer)});
}

void SceneContext::Run()
{
    if (_installed || _running)
    {
        Log::Error(fmt::format("The scene context of {} has already run.", Name()));
        return;
    }
    if (_container && _container->IsDisposed())
    {
        Log::Error(fmt::format("The scene context of {} has been disposed.", Name()));
        return;
    }
    _running = true;
    // Resets the flag on every way out, including a ResolveError or an exception from an
    // installer.
    struct RunningGuard
    {
        bool& Flag;
        ~RunningGuard() { Flag = false; }
    } guard{_running};
    Scene* scene = GetGameObject().GetScene();

    std::shared_ptr<Container> parent;
    if (!_parentSceneName.empty())
    {
        SceneContext* parentContext = FindInScene(_parentSceneName);
        if (!parentContext || !parentContext->HasInstalled())
        {
            throw ResolveError(fmt::format("The parent context of scene {} has not installed.", _parentSceneName));
        }
        parent = parentContext->GetContainer();
    }
    else
    {
        parent = Container::ProjectShared();
    }
    _container = std::make_shared<Container>(parent, scene ? scene->Name() : Name());
    if (scene)
    {
        // Attached before the installers run, so code they call can already find the container
        // through the scene.
        scene->SetAttachment<Container>(_container);
    }

    // Raised before BeginInstall, so non-lazy bindings made by these handlers are created at once.
    // Those made by PostInstall handlers are queued with the installers' own.
    PreInstall.Raise();
    _container->BeginInstall();
    for (auto& entry : _installers)
    {
        if (entry.Plain)
        {
            entry.Plain->InstallBindings(*_container);
        }
        else if (auto* component = entry.Component.Get())
        {
            component->InstallBindings(*_container);
        }
    }
    PostInstall.Raise();
    // Creates the queued non-lazy instances, so they exist before any scene object is injected.
    _container->EndInstall();

    if (scene)
    {
        for (GameObject* root : scene->RootObjects())
        {
            _container->InjectGameObject(*root);
        }
    }
    // Set last, so a context whose run threw does not count as installed.
    _installed = true;
}

// Gives an empty list when no runtime exists.
std::vector<SceneContext*> SceneContext::FindAll()
{
    std::vector<SceneContext*> contexts;
    Runtime* runtime = Runtime::Current();
    if (!runtime)
    {
        return contexts;
    }
    for (Scene* scene : runtime->Scenes())
    {
        for (GameObject* root : scene->RootObjects())
        {
            auto found = root->GetComponentsInChildren<SceneContext>(false);
            contexts.insert(contexts.end(), found.begin(), found.end());
        }
    }
    return contexts;
}

SceneContext* SceneContext::FindInScene(const std::string& sceneName)
{
    for (SceneContext* context : FindAll())
    {
        const Scene* scene = context->GetGameObject().GetScene();
        if (scene && scene->Name() == sceneName)
        {
            return context;
        }
    }
    return nullptr;
}

SceneContext* SceneContext::FindInScene(const Scene& scene)
{
    for (GameObject* root : scene.RootObjects())
    {
        if (auto* context = root->GetComponentInChildren<SceneContext>(true))
        {
            return context;
        }
    }
    return nullptr;
}

void SceneContext::RunAtLoadContexts(Scene& scene)
{
    std::vector<SceneContext*> contexts;
    for (GameObject* root : scene.RootObjects())
    {
        auto found = root->GetComponentsInChildren<SceneContext>(true);
        contexts.insert(contexts.end(), found.begin(), found.end());
    }
    for (SceneContext* context : contexts)
    {
        // Contexts with another run mode, or already run by hand, are passed over, so Run does not
        // log its error for them.
        if (context->RunMode() == ContextRunMode::AtLoad && !context->HasInstalled())
        {
            context->Run();
        }
    }
}

void SceneContext::OnDestroy()
{
    DisposeContainer();
}

// Reached from both OnDestroy and the destructor; the second call does nothing because
// Container::Dispose returns early. _container is kept rather than reset, which lets Run recognize
// a disposed context and refuse to start again.
void SceneContext::DisposeContainer()
{
    if (!_container)
    {
        return;
    }
    auto container = _container;
    container->Dispose();
}
} // namespace Engine::DI
