/*
 * Builds the cheats view when the panel is enabled and tears it down when it is disabled. The
 * current state picks the template, the state also decides which scene's container injects it, and
 * the spawner puts the instance under the view root. Toggle only flips the object's active flag;
 * the enable and disable callbacks do the rest. The state machine, runtime, views and roots must
 * be supplied before the panel is first enabled.
 */
#include "Cheats/CheatsPopup/CheatsMainPopup.h"

#include <stdexcept>

#include "Cheats/CheatsView/SerializedCheatsView.h"
#include "Core/States/SceneContextHelper.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Kind.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Log/Log.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Cheats::CheatsPopup
{
void CheatsMainPopup::OnEnable()
{
    // An engine callback must not throw: a view that cannot be built is logged and the panel stays empty.
    try
    {
        ShowView();
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("The cheats panel shows no view: {}", exception.what());
    }
}

void CheatsMainPopup::ShowView()
{
    // No machine or no current state is a quiet exit, not an error.
    std::shared_ptr<Hollin::StateMachine::IState> state = _stateMachine ? _stateMachine->CurrentState() : nullptr;
    if (!state)
    {
        return;
    }
    const CheatsView::CheatsViewTemplate* chosen = nullptr;
    for (const auto& view : _cheatsViews)
    {
        // The first match wins, so in the list a view for a narrow case must stand before a
        // broader one that also accepts the state. Entries without a template are skipped.
        if (view.Template && view.IsTargetState(*state))
        {
            chosen = &view;
            break;
        }
    }
    // No view for this state (start-up, say): the panel stays empty.
    if (chosen == nullptr)
    {
        return;
    }
    // In the main menu state the menu scene is used by name, whichever scene is active; any other
    // state takes the active scene's name.
    std::string sceneName = Hollin::SceneLoading::SceneNames::MainMenu;
    if (!Engine::IsKind<Ui::Menu::MainMenuRootState>(*state))
    {
        Engine::Scene* active = _runtime->ActiveScene();
        if (active == nullptr)
        {
            throw std::runtime_error("no active scene serves the view");
        }
        sceneName = active->Name();
    }
    Engine::DI::SceneContext& context = Core::States::SceneContextHelper::FindContextInScene(*_runtime, sceneName);
    if (!context.GetContainer())
    {
        throw std::runtime_error("the scene context of " + sceneName + " has not installed");
    }
    auto spawner = context.GetContainer()->Resolve<Hollin::Services::IObjectSpawner>();
    Engine::GameObject& instance = spawner->InstantiateSceneObject(*chosen->Template, _viewRoot.Get());
    auto* view = instance.GetComponent<CheatsView::SerializedCheatsView>();
    if (view == nullptr)
    {
        // Destroyed before the throw, so that no instance without a view stays under the view
        // root.
        Engine::Object::Destroy(instance);
        throw std::logic_error("the view template " + chosen->Template->Name() + " has no view");
    }
    if (Engine::Transform* popupsRoot = _popupsRoot.Get())
    {
        // Gives the view the root its popups open under, the same one that OnDisable empties.
        view->Init(*popupsRoot);
    }
}

void CheatsMainPopup::Toggle()
{
    Engine::GameObject& object = GetGameObject();
    object.SetActive(!object.ActiveSelf());
}

void CheatsMainPopup::OnDisable()
{
    // Only the children go; both roots stay for the next time the panel is enabled.
    if (Engine::Transform* viewRoot = _viewRoot.Get())
    {
        Hollin::Utils::TransformExtensions::DestroyAllChildren(*viewRoot);
    }
    if (Engine::Transform* popupsRoot = _popupsRoot.Get())
    {
        Hollin::Utils::TransformExtensions::DestroyAllChildren(*popupsRoot);
    }
}
} // namespace Cheats::CheatsPopup
