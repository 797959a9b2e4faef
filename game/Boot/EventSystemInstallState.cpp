/*
 * Creates the event system during the enter itself and hands back a task that is already complete.
 */
#include "Boot/EventSystemInstallState.h"

#include <stdexcept>

#include "engine/Assets/Resources.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Boot
{
Engine::Task<> EventSystemInstallState::EnterAsync(std::shared_ptr<Engine::DI::Container> container)
{
    auto objectTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(kTemplatePath);
    if (!objectTemplate)
    {
        // This is not a coroutine, so the exception leaves the call directly instead of travelling
        // in the returned task.
        throw std::runtime_error(std::string("No built-in template ") + kTemplatePath);
    }
    Engine::TemplateOptions options;
    // Objects of the persistent scene outlive scene loads.
    options.TargetScene = &container->Resolve<Engine::Runtime>()->PersistentScene();
    objectTemplate->Instantiate(options, container.get());
    return Engine::CompletedTask();
}
} // namespace Boot
