#include "Cheats/CheatsPopup/CheatsButton.h"

#include <stdexcept>

#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Cheats::CheatsPopup
{
namespace
{
Engine::DI::SceneContext* FindServingContext()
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
    const Engine::Scene* active = Engine::Runtime::Instance().ActiveScene();
    for (Engine::DI::SceneContext* context : contexts)
    {
        if (context->GetGameObject().GetScene() == active)
        {
            return context;
        }
    }
    return nullptr;
}
} // namespace

void CheatsButton::InitAll(const Engine::GameObject& root, Engine::Transform& popupRoot)
{
    for (CheatsButton* button : root.GetComponentsInChildren<CheatsButton>(false))
    {
        button->Init(popupRoot);
    }
}

void CheatsButton::OnClicked()
{
    Engine::DI::SceneContext* context = FindServingContext();
    if (context == nullptr || !context->GetContainer())
    {
        throw std::runtime_error("No scene context serves the cheat popups");
    }
    if (!_popup)
    {
        throw std::logic_error("CheatsButton '" + GetGameObject().Name() + "' has no popup template");
    }
    Engine::TemplateOptions options;
    options.Parent = _popupRoot.Get();
    _popup->Instantiate(options, context->GetContainer().get());
}
} // namespace Cheats::CheatsPopup
