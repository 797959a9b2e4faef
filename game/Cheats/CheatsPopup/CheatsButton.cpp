/*
 * Turns a click into a popup instance: it finds the scene context that should serve the popup,
 * then instantiates the template under the popups root with that context's container. The runtime
 * is injected and the popup and its root are set from outside, all before the first click.
 */
#include "Cheats/CheatsPopup/CheatsButton.h"

#include <exception>

#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Log/Log.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Cheats::CheatsPopup
{
namespace
{
// Searches twice, so the in-level interface wins even when another scene is active. During a level
// with both contexts present, the first loop returns the interface's one and the active scene is
// never consulted.
Engine::DI::SceneContext* FindServingContext(const Engine::Runtime& runtime)
{
    std::vector<Engine::DI::SceneContext*> contexts = Engine::DI::SceneContext::FindAll();
    for (Engine::DI::SceneContext* context : contexts)
    {
        const Engine::Scene* scene = context->GetGameObject().GetScene();
        if (scene != nullptr && scene->Name() == Hollin::SceneLoading::SceneNames::GameplayUI)
        {
            return context;
        }
    }
    const Engine::Scene* active = runtime.ActiveScene();
    for (Engine::DI::SceneContext* context : contexts)
    {
        if (context->GetGameObject().GetScene() == active)
        {
            return context;
        }
    }
    // Null tells the caller that neither scene has a context.
    return nullptr;
}
} // namespace

void CheatsButton::InitAll(const Engine::GameObject& root, Engine::Transform& popupRoot)
{
    // False leaves out inactive objects, so a button activated later needs its own Init call.
    for (CheatsButton* button : root.GetComponentsInChildren<CheatsButton>(false))
    {
        button->Init(popupRoot);
    }
}

void CheatsButton::OnClicked()
{
    // A click is an engine callback: a popup that cannot open is logged and nothing else changes.
    if (!_popup)
    {
        Engine::Log::ErrorF("The cheats button {} has no popup", GetGameObject().Name());
        return;
    }
    Engine::DI::SceneContext* context = FindServingContext(*_runtime);
    // A context can be found before its container exists, so both are checked.
    if (context == nullptr || !context->GetContainer())
    {
        Engine::Log::ErrorF("No scene context serves the cheat popup {}", _popup->Name());
        return;
    }
    // Building the popup may throw, for example on a failed injection; the exception must not
    // leave the click callback.
    try
    {
        Engine::TemplateOptions options;
        options.Parent = _popupRoot.Get();
        _popup->Instantiate(options, context->GetContainer().get());
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("The cheat popup {} did not open: {}", _popup->Name(), exception.what());
    }
}
} // namespace Cheats::CheatsPopup
