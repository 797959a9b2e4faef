/*
 * Loads the manager's template, instantiates it through the container into the scene of the
 * installer's own object, binds the PopUpManager found on the copy and then hands it the camera. A
 * missing template or component throws before anything is bound.
 */
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"

#include <stdexcept>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "engine/Assets/Resources.h"
#include "engine/Camera/Camera.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Ui
{
void PopupManagerInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto popupTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(kTemplatePath);
    if (!popupTemplate)
    {
        throw std::runtime_error(std::string("No built-in template ") + kTemplatePath);
    }
    Engine::TemplateOptions options;
    options.TargetScene = GetGameObject().GetScene();
    auto& object = container.InstantiateTemplate(*popupTemplate, options);
    auto* manager = object.GetComponent<PopUpManager>();
    if (manager == nullptr)
    {
        throw std::runtime_error(std::string("Template ") + kTemplatePath + " has no PopUpManager");
    }
    // Binds the existing component, so whoever resolves PopUpManager from this container gets the
    // scene's copy.
    container.Bind<PopUpManager>().FromInstance(*manager);
    manager->SetCamera(_camera.Get());
}
} // namespace Hollin::Ui
